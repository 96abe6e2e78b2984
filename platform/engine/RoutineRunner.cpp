#include "platform/engine/RoutineRunner.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <iterator>

#include "platform/engine/Component.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineMemory.h"

namespace platform {
namespace {

// Sums of frame times that should land exactly on a wait's end (0.1 s at 10 fps) count as reaching it.
constexpr double kTimeSlack = 1e-7;

std::string describe(const RoutineTask& task) {
    std::string where = task.owner ? task.owner->gameObject().path() : std::string("scheduler");
    if (!task.tag.empty()) where += " [" + task.tag + "]";
    return task.name.empty() ? where : where + " " + task.name;
}

}  // namespace

void Routine::WaitAwaiter::await_suspend(Handle h) {
    // step() emptied the task's predicate before resuming; most waits bring none.
    Wait& target = h.promise().task->wait;
    target.kind = wait.kind;
    target.amount = wait.amount;
    if (wait.predicate) target.predicate = std::move(wait.predicate);
}

void Routine::ChildAwaiter::await_suspend(Handle h) {
    RoutineTask* task = h.promise().task;
    child.promise().task = task;
    task->stack.push_back(child);
}

bool RoutineHandle::running() const {
    auto t = task_.lock();
    return t && t->alive();
}

RoutineRunner::RoutineRunner(const FrameTime& time) : time_(time) {}

RoutineRunner::~RoutineRunner() {
    for (auto& t : tasks_) {
        if (t->alive()) {
            detachFromOwner(*t);
            destroyStack(*t);
            t->stopped = true;
        }
    }
}

RoutineHandle RoutineRunner::start(Routine routine, Component* owner, std::string name, std::string tag) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    // Routines started and stopped between frames would pile up until the next routine phase.
    if (ended_ > 64 && ended_ * 2 > tasks_.size()) compact();
    auto task = std::allocate_shared<RoutineTask>(routine_memory::Allocator<RoutineTask>{});
    task->stack.push_back(h);
    h.promise().task = task.get();
    task->owner = owner;
    task->name = std::move(name);
    task->tag = std::move(tag);
    tasks_.push_back(task);
    if (owner) owner->routines_.push_back(task.get());
    step(*task);
    return RoutineHandle(task);
}

void RoutineRunner::step(RoutineTask& task) {
    task.wait.kind = Routine::Wait::Kind::None;
    if (task.wait.predicate) task.wait.predicate = nullptr;
    task.lastStepFrame = time_.frameCount();
    while (!task.stack.empty()) {
        Routine::Handle h = task.stack.back();
        task.running = true;
        h.resume();
        task.running = false;
        if (h.promise().error) {
            const std::exception_ptr error = h.promise().error;
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                spdlog::error("routine {} failed: {}", describe(task), e.what());
            } catch (...) {
                spdlog::error("routine {} failed", describe(task));
            }
            if (task.alive()) {
                detachFromOwner(task);
                task.stopped = true;
                ++ended_;
            }
        }
        if (task.stopped) {
            destroyStack(task);
            dirty_ = true;
            return;
        }
        if (h.done()) {
            h.destroy();
            task.stack.pop_back();
            continue;  // the parent goes on in the same step
        }
        if (task.stack.back() != h) continue;  // a nested routine was pushed: its first step runs now
        if (task.wait.kind == Routine::Wait::Kind::Seconds) task.waitEnd = time_.time() + task.wait.amount;
        if (task.wait.kind == Routine::Wait::Kind::RealSeconds) {
            task.waitEnd = time_.unscaledTime() + task.wait.amount;
        }
        if (task.wait.kind == Routine::Wait::Kind::EndOfFrame) endOfFrameAwaited_ = true;
        return;
    }
    finish(task);
}

bool RoutineRunner::waitEnded(const RoutineTask& task) const {
    switch (task.wait.kind) {
        case Routine::Wait::Kind::None:
        case Routine::Wait::Kind::NextFrame:
            return true;
        case Routine::Wait::Kind::Seconds:
            return time_.time() + kTimeSlack >= task.waitEnd;
        case Routine::Wait::Kind::RealSeconds:
            return time_.unscaledTime() + kTimeSlack >= task.waitEnd;
        case Routine::Wait::Kind::Until:
            return task.wait.predicate();
        case Routine::Wait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineRunner::resumeFrame() {
    ++iterating_;
    std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (!task.alive() || task.running || task.lastStepFrame == time_.frameCount()) continue;
        bool ended;
        try {
            ended = waitEnded(task);
        } catch (const std::exception& e) {
            spdlog::error("wait of routine {} failed: {}", describe(task), e.what());
            stop(task);
            continue;
        }
        if (ended) step(task);
    }
    --iterating_;
    compact();
}

void RoutineRunner::resumeEndOfFrame() {
    // Most frames no routine waits for their end; the pass would only visit every routine.
    if (!endOfFrameAwaited_) return;
    endOfFrameAwaited_ = false;
    ++iterating_;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.alive() && !task.running && task.wait.kind == Routine::Wait::Kind::EndOfFrame) step(task);
    }
    --iterating_;
    compact();
}

void RoutineRunner::stop(RoutineTask& task) {
    if (!task.alive()) return;
    detachFromOwner(task);
    task.stopped = true;
    dirty_ = true;
    ++ended_;
    // A running routine is freed by step() once it suspends.
    if (!task.running) destroyStack(task);
}

void RoutineRunner::stopOwned(Component& owner, std::string_view name) {
    const auto matches = [name](const RoutineTask* t) { return name.empty() || t->name == name; };
    // Most calls find nothing to stop; those need no copy of the list.
    if (std::none_of(owner.routines_.begin(), owner.routines_.end(), matches)) return;
    // stop() takes each task off the owner's list, so the victims are gathered first.
    std::vector<RoutineTask*> victims;
    std::copy_if(owner.routines_.begin(), owner.routines_.end(), std::back_inserter(victims), matches);
    for (RoutineTask* t : victims) stop(*t);
}

void RoutineRunner::stopUnowned(std::string_view tag, bool onlyTag) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.owner == nullptr && t.alive() && (!onlyTag || t.tag == tag)) stop(t);
    }
}

std::size_t RoutineRunner::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return t->alive(); }));
}

std::size_t RoutineRunner::runningUnownedCount() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                                  [](auto& t) { return t->alive() && t->owner == nullptr; }));
}

std::size_t RoutineRunner::runningCount(const Component& owner) const {
    return owner.routines_.size();
}

void RoutineRunner::finish(RoutineTask& task) {
    detachFromOwner(task);
    task.finished = true;
    dirty_ = true;
    ++ended_;
}

void RoutineRunner::destroyStack(RoutineTask& task) {
    // Innermost first, so a parent never outlives the child it awaits.
    while (!task.stack.empty()) {
        Routine::Handle h = task.stack.back();
        task.stack.pop_back();
        h.destroy();
    }
}

void RoutineRunner::detachFromOwner(RoutineTask& task) {
    if (!task.owner) return;
    std::erase(task.owner->routines_, &task);
    task.owner = nullptr;
}

void RoutineRunner::compact() {
    if (iterating_ > 0 || !dirty_) return;
    // One stable pass: drops the ended tasks and counts those kept (a stopped task still running).
    std::size_t kept = 0;
    ended_ = 0;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const RoutineTask& t = *tasks_[i];
        if (!t.alive() && !t.running) continue;
        if (!t.alive()) ++ended_;
        if (kept != i) tasks_[kept] = std::move(tasks_[i]);
        ++kept;
    }
    tasks_.resize(kept);
    dirty_ = ended_ > 0;
}

}  // namespace platform
