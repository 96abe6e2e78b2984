#include "platform/engine/RoutineRunner.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/GameObject.h"

namespace platform {
namespace {

// Sums of frame times that should land exactly on a wait's end (0.1 s at 10 fps) count as reaching it.
constexpr double kTimeSlack = 1e-7;

// How many tasks ahead of the one it steps the routine phase asks memory for.
constexpr std::size_t kAhead = 8;

// The free tasks of this thread. Tasks are recycled rather than freed, so that a handle can always read
// the generation of the task it names; the free ones go with the thread.
thread_local bool taskPoolGone = false;

struct TaskPool {
    std::vector<RoutineTask*> free;
    ~TaskPool() {
        taskPoolGone = true;
        for (RoutineTask* t : free) delete t;
    }
};

thread_local TaskPool taskPool;

RoutineTask* takeTask() {
    if (taskPoolGone || taskPool.free.empty()) return new RoutineTask();
    RoutineTask* t = taskPool.free.back();
    taskPool.free.pop_back();
    return t;
}

// Moves the task on to its next generation, so that handles of this one stop naming it.
void releaseTask(RoutineTask* t) {
    ++t->generation;
    t->top = {};
    t->wait.kind = Routine::Wait::Kind::None;
    t->wait.predicate = nullptr;
    t->waitEnd = 0;
    t->owner = nullptr;
    t->prevOwned = t->nextOwned = nullptr;
    t->name.clear();
    t->tag.clear();
    t->lastStepFrame = 0;
    t->running = t->stopped = t->finished = false;
    if (taskPoolGone) {
        delete t;
    } else {
        taskPool.free.push_back(t);
    }
}

std::string describe(const RoutineTask& task) {
    std::string where = task.owner ? task.owner->gameObject().path() : std::string("scheduler");
    if (!task.tag.empty()) where += " [" + task.tag + "]";
    return task.name.empty() ? where : where + " " + task.name;
}

}  // namespace

void Routine::WaitAwaiter::await_suspend(Handle h) {
    // step() emptied the task's predicate before resuming.
    Wait& target = h.promise().task->wait;
    target.kind = kind;
    target.amount = amount;
}

void Routine::UntilAwaiter::await_suspend(Handle h) {
    Wait& target = h.promise().task->wait;
    target.kind = Wait::Kind::Until;
    target.amount = 0;
    target.predicate = std::move(predicate);
}

void Routine::ChildAwaiter::await_suspend(Handle h) {
    h.promise().task->push(child);
}

RoutineTask* RoutineHandle::task() const {
    return task_ && task_->generation == generation_ ? task_ : nullptr;
}

bool RoutineHandle::running() const {
    const RoutineTask* t = task();
    return t && t->alive();
}

RoutineRunner::RoutineRunner(const FrameTime& time) : time_(time) {}

RoutineRunner::~RoutineRunner() {
    for (RoutineTask* t : tasks_) {
        if (t->alive()) {
            detachFromOwner(*t);
            destroyStack(*t);
            t->stopped = true;
        }
    }
    for (RoutineTask* t : tasks_) releaseTask(t);
}

RoutineHandle RoutineRunner::start(Routine routine, Component* owner, std::string name, std::string tag) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    // Routines started and stopped between frames would pile up until the next routine phase.
    if (ended_ > 64 && ended_ * 2 > tasks_.size()) compact();
    RoutineTask* task = takeTask();
    task->push(h);
    task->name = std::move(name);
    task->tag = std::move(tag);
    tasks_.push_back(task);
    if (owner) attachToOwner(*task, *owner);
    // A routine that ends within this step is still named by the handle until the task is recycled.
    RoutineHandle handle(*task, task->generation);
    step(*task);
    return handle;
}

void RoutineRunner::step(RoutineTask& task) {
    // Only an Until wait leaves a predicate; the check spares the function object's cache line.
    if (task.wait.kind == Routine::Wait::Kind::Until) task.wait.predicate = nullptr;
    task.wait.kind = Routine::Wait::Kind::None;
    task.lastStepFrame = time_.frameCount();
    while (!task.empty()) {
        Routine::Handle h = task.top;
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
            task.pop().destroy();
            continue;  // the parent goes on in the same step
        }
        if (task.top != h) continue;  // a nested routine was pushed: its first step runs now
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
        // Tasks and frames lie all over the heap and a step touches little of each, so the pass waits
        // on memory: ask for the tasks ahead, and for the frames of those asked for earlier.
        if (i + 2 * kAhead < count) {
            const RoutineTask* ahead = tasks_[i + 2 * kAhead];
            __builtin_prefetch(ahead);
            __builtin_prefetch(&ahead->wait.amount);  // the end of what the pass reads
        }
        if (i + kAhead < count) {
            if (void* frame = tasks_[i + kAhead]->top.address()) __builtin_prefetch(frame);
        }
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
    // stop() takes each task off the owner's list and may run destructors of routine locals, so the
    // victims are gathered first; a few fit on the stack.
    constexpr std::size_t kInline = 16;
    std::array<RoutineTask*, kInline> few;
    std::vector<RoutineTask*> many;
    std::size_t count = 0;
    for (RoutineTask* t = owner.firstRoutine_; t; t = t->nextOwned) {
        if (!name.empty() && t->name != name) continue;
        if (count < kInline) {
            few[count] = t;
        } else {
            if (many.empty()) many.assign(few.begin(), few.end());
            many.push_back(t);
        }
        ++count;
    }
    if (count <= kInline) {
        for (std::size_t i = 0; i < count; ++i) stop(*few[i]);
    } else {
        for (RoutineTask* t : many) stop(*t);
    }
}

void RoutineRunner::stopUnowned(std::string_view tag, bool onlyTag) {
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.owner == nullptr && t.alive() && (!onlyTag || t.tag == tag)) stop(t);
    }
}

std::size_t RoutineRunner::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const RoutineTask* t) { return t->alive(); }));
}

std::size_t RoutineRunner::runningUnownedCount() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const RoutineTask* t) {
        return t->alive() && t->owner == nullptr;
    }));
}

std::size_t RoutineRunner::runningCount(const Component& owner) const {
    return owner.routineCount_;
}

void RoutineRunner::finish(RoutineTask& task) {
    detachFromOwner(task);
    task.finished = true;
    dirty_ = true;
    ++ended_;
}

void RoutineRunner::destroyStack(RoutineTask& task) {
    // Innermost first, so a parent never outlives the child it awaits.
    while (!task.empty()) task.pop().destroy();
}

void RoutineRunner::attachToOwner(RoutineTask& task, Component& owner) {
    task.owner = &owner;
    task.prevOwned = owner.lastRoutine_;
    task.nextOwned = nullptr;
    (owner.lastRoutine_ ? owner.lastRoutine_->nextOwned : owner.firstRoutine_) = &task;
    owner.lastRoutine_ = &task;
    ++owner.routineCount_;
}

void RoutineRunner::detachFromOwner(RoutineTask& task) {
    Component* owner = task.owner;
    if (!owner) return;
    (task.prevOwned ? task.prevOwned->nextOwned : owner->firstRoutine_) = task.nextOwned;
    (task.nextOwned ? task.nextOwned->prevOwned : owner->lastRoutine_) = task.prevOwned;
    task.prevOwned = task.nextOwned = nullptr;
    task.owner = nullptr;
    --owner->routineCount_;
}

void RoutineRunner::compact() {
    if (iterating_ > 0 || !dirty_) return;
    // One stable pass: recycles the ended tasks and counts those kept (a stopped task still running).
    std::size_t kept = 0;
    ended_ = 0;
    for (RoutineTask* t : tasks_) {
        if (!t->alive() && !t->running) {
            releaseTask(t);
            continue;
        }
        if (!t->alive()) ++ended_;
        tasks_[kept++] = t;
    }
    tasks_.resize(kept);
    dirty_ = ended_ > 0;
}

}  // namespace platform
