/*
 * Ties MGTouch to one shared instance: Awake claims the place in PersistentInstance, OnDestroy
 * gives it up, and instance() fetches whoever holds it.
 */
#include "battle/MGTouch.h"

#include "platform/engine/PersistentInstance.h"

void MGTouch::describe(platform::TypeBuilder<MGTouch>&) {}

MGTouch& MGTouch::instance() { return platform::PersistentInstance<MGTouch>::get("MGTouch"); }

void MGTouch::Awake() { platform::PersistentInstance<MGTouch>::claim(*this); }

void MGTouch::OnDestroy() { platform::PersistentInstance<MGTouch>::release(*this); }
