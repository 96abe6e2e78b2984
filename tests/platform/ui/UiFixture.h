#pragma once

#include <string>
#include <vector>

#include "platform/engine/HeadlessEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Display.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::testing {

// A headless engine with one screen-space canvas scaled from 1280 x 720, and helpers that build
// interface objects in code.
struct UiFixture {
    explicit UiFixture(int width = 1280, int height = 720) {
        engine.core().service<Display>().setSize(width, height);
        GameObject& g = engine.object("Canvas");
        g.AddComponent<RectTransform>();
        canvas = &g.AddComponent<Canvas>();
        scaler = &g.AddComponent<CanvasScaler>();
        scaler->referenceResolution = {1280, 720};
    }

    // An object under `parent` (the canvas by default) placed by anchors and offsets.
    GameObject& node(const std::string& name, GameObject* parent = nullptr, Vector2 anchorMin = {0, 0},
                     Vector2 anchorMax = {1, 1}, Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0}) {
        GameObject& g = engine.object(name, &(parent ? *parent : canvas->gameObject()).transform());
        auto& rt = g.AddComponent<RectTransform>();
        rt.setAnchorMin(anchorMin);
        rt.setAnchorMax(anchorMax);
        rt.setOffsetMin(offsetMin);
        rt.setOffsetMax(offsetMax);
        return g;
    }

    // A fixed-size box centred on a point of its parent, in reference units from the parent's centre.
    GameObject& box(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        GameObject& g = node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f});
        auto& rt = rect(g);
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(centre);
        return g;
    }

    GameObject& imageBox(const std::string& name, Vector2 centre, Vector2 size,
                         GameObject* parent = nullptr) {
        GameObject& g = box(name, centre, size, parent);
        g.AddComponent<Image>();
        return g;
    }

    static RectTransform& rect(GameObject& g) { return *g.GetComponent<RectTransform>(); }

    HeadlessEngine engine{.seed = 1, .frameRate = 60};
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

// Records the pointer events its object handles, into a shared log as "<event> <object name>".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerExitHandler {
public:
    std::vector<std::string>* log = nullptr;
    bool logExit = false;

    void OnPointerDown(PointerEventData&) override { note("down"); }
    void OnPointerUp(PointerEventData&) override { note("up"); }
    void OnPointerClick(PointerEventData&) override { note("click"); }
    void OnPointerExit(PointerEventData&) override {
        if (logExit) note("exit");
    }

private:
    void note(const char* what) {
        if (log) log->push_back(std::string(what) + " " + name());
    }
};

}  // namespace platform::testing
