#include "platform/engine/RoutineRunner.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/GameObject.h"

namespace platform {
namespace {

// Sums of frame times that should land exactly on a wait's end (0.1 s at 10 fps) count as reaching it.
constexpr double kTimeSlack = 1e-7;

// How many tasks ahead of the one it steps the routine phase asks memory for.
constexpr std::size_t kAhead = 16;

// The tasks of this thread. Tasks are recycled rather than freed, so that a handle can always read the
// generation of the task it names. They are made in blocks, each aligned to its size so that a task
// finds its block, and go with the thread: a block still holding tasks of a runner that outlives the
// thread's pool (a static engine) goes when the last of them is released.
constexpr std::size_t kBlockBytes = 8192;

struct TaskBlock {
    // Counted only once the pool is gone: tasks in use then.
    std::size_t inUse = 0;
};

// What a task is named by, kept beside the block's tasks rather than in them, as many bytes from
// its task as every other task's. Most names outlive their tasks (registered routine names,
// literals) and are only viewed; the others are copied.
struct alignas(sizeof(RoutineTask)) TaskNames {
    std::string_view name;
    std::string copied;
    // The second scheduler's tag: few routines have one.
    std::unique_ptr<std::string> tag;

    void view(std::string_view lasting) { name = lasting; }
    // Apart, so that a start that views its name saves no registers for the copy.
    [[gnu::noinline]] void copy(std::string_view passing) {
        copied.assign(passing.data(), passing.size());
        name = copied;
    }
};

constexpr std::size_t kFirstTask =
    (sizeof(TaskBlock) + alignof(RoutineTask) - 1) / alignof(RoutineTask) * alignof(RoutineTask);
constexpr std::size_t kTasksPerBlock = (kBlockBytes - kFirstTask) / (sizeof(RoutineTask) + sizeof(TaskNames));
constexpr std::size_t kFirstNames = kFirstTask + kTasksPerBlock * sizeof(RoutineTask);
static_assert(kFirstNames % alignof(TaskNames) == 0 &&
              kFirstNames + kTasksPerBlock * sizeof(TaskNames) <= kBlockBytes);

TaskBlock* blockOf(const RoutineTask* t) {
    return reinterpret_cast<TaskBlock*>(reinterpret_cast<std::uintptr_t>(t) & ~(kBlockBytes - 1));
}

RoutineTask* taskAt(TaskBlock* block, std::size_t i) {
    return reinterpret_cast<RoutineTask*>(reinterpret_cast<char*>(block) + kFirstTask +
                                          i * sizeof(RoutineTask));
}

TaskNames* namesAt(TaskBlock* block, std::size_t i) {
    return reinterpret_cast<TaskNames*>(reinterpret_cast<char*>(block) + kFirstNames + i * sizeof(TaskNames));
}

static_assert(sizeof(TaskNames) == sizeof(RoutineTask));

TaskNames& namesOf(const RoutineTask* t) {
    return *reinterpret_cast<TaskNames*>(const_cast<char*>(reinterpret_cast<const char*>(t)) +
                                         (kFirstNames - kFirstTask));
}

void freeBlock(TaskBlock* block) {
    for (std::size_t i = 0; i < kTasksPerBlock; ++i) {
        taskAt(block, i)->~RoutineTask();
        namesAt(block, i)->~TaskNames();
    }
    block->~TaskBlock();
    ::operator delete (block, std::align_val_t{kBlockBytes});
}

thread_local constinit bool taskPoolGone = false;
// The free tasks, linked through nextOwned (a free task has no owner): plain data, so that a start
// reaches it without a call. Popped from the front: the task freed last is the one most likely still
// in the cache.
thread_local constinit RoutineTask* freeTasks = nullptr;

// Made with the thread's first block; its end frees the blocks, or leaves those with tasks in use to
// the last of them.
struct TaskPool {
    std::vector<TaskBlock*> blocks;
    ~TaskPool() {
        taskPoolGone = true;
        for (RoutineTask* t = freeTasks; t; t = t->nextOwned)
            ++blockOf(t)->inUse;  // counts the free ones for a moment
        freeTasks = nullptr;
        for (TaskBlock* block : blocks) {
            if (block->inUse == kTasksPerBlock) {
                freeBlock(block);
            } else {
                block->inUse = kTasksPerBlock - block->inUse;
            }
        }
    }
};

thread_local TaskPool taskPool;

[[gnu::noinline]] void addTaskBlock() {
    void* memory = ::operator new (kBlockBytes, std::align_val_t{kBlockBytes});
    auto* block = new (memory) TaskBlock();
    taskPool.blocks.push_back(block);
    // In reverse, so that the tasks are handed out in address order.
    for (std::size_t i = kTasksPerBlock; i-- > 0;) {
        new (namesAt(block, i)) TaskNames();
        RoutineTask* t = new (taskAt(block, i)) RoutineTask();
        t->nextOwned = freeTasks;
        freeTasks = t;
    }
}

RoutineTask* takeTask() {
    if (!freeTasks) addTaskBlock();
    RoutineTask* t = freeTasks;
    freeTasks = t->nextOwned;
    t->nextOwned = nullptr;
    // Tasks wait a frame or more on the list and are cold by then; starts come in bursts, so the next
    // one's lines are asked for now. A start writes the task and often its names.
    if (RoutineTask* next = freeTasks) {
        __builtin_prefetch(next, 1);
        __builtin_prefetch(&namesOf(next), 1);
    }
    return t;
}

// A task let go of after its thread's pool is gone: its block goes with the last of its tasks.
[[gnu::noinline]] void releaseLate(RoutineTask* t) {
    TaskBlock* block = blockOf(t);
    if (--block->inUse == 0) freeBlock(block);
}

// Moves the task on to its next generation, so that handles of this one stop naming it. An ended task
// has no routines and no owner, and the names are overwritten by the next start, so they are left.
// Inline: every task of the routine phase that ends is released there.
[[gnu::always_inline]] inline void releaseTask(RoutineTask* t) {
    ++t->generation;
    if (t->state.waitKind == Routine::Wait::Kind::Until) {
        delete t->predicate;
    } else if (t->state.waitKind == Routine::Wait::Kind::Call) {
        t->call->free();
    }
    t->top = {};
    t->state = {};
    t->waitEnd = 0;
    t->lastStepFrame = 0;
    if (taskPoolGone) [[unlikely]] {
        releaseLate(t);
        return;
    }
    t->nextOwned = freeTasks;
    freeTasks = t;
}

std::string describe(const RoutineTask& task) {
    std::string where = task.owner ? task.owner->gameObject().path() : std::string("scheduler");
    if (!task.tag().empty()) where += " [" + task.tag() + "]";
    if (!task.name().empty()) where.append(" ").append(task.name());
    return where;
}

}  // namespace

std::string_view RoutineTask::name() const {
    return namesOf(this).name;
}
std::string& RoutineTask::tag() {
    std::unique_ptr<std::string>& tag = namesOf(this).tag;
    if (!tag) tag = std::make_unique<std::string>();
    return *tag;
}
const std::string& RoutineTask::tag() const {
    static const std::string none;
    const std::unique_ptr<std::string>& tag = namesOf(this).tag;
    return tag ? *tag : none;
}

void Routine::UntilAwaiter::await_suspend(Handle h) {
    // Held by the task, not the routine's frame: a predicate may stop its own routine.
    RoutineTask& task = *h.promise().task;
    task.predicate = new std::function<bool()>(std::move(predicate));
    task.state.waitKind = Wait::Kind::Until;
}

void Routine::ChildAwaiter::await_suspend(Handle h) {
    h.promise().task->push(child);
}

RoutineRunner::RoutineRunner(const FrameTime& time) : time_(time) {}

RoutineRunner::~RoutineRunner() {
    for (RoutineTask* t : tasks_) {
        if (t && t->alive()) {
            detachFromOwner(*t);
            destroyStack(*t);
            t->state.stopped = true;
        }
    }
    for (RoutineTask* t : tasks_) {
        if (t) releaseTask(t);
    }
}

[[gnu::always_inline]] inline void RoutineRunner::attachToOwner(RoutineTask& task, Component& owner) {
    task.owner = &owner;
    task.prevOwned = owner.lastRoutine_;
    task.nextOwned = nullptr;
    (owner.lastRoutine_ ? owner.lastRoutine_->nextOwned : owner.firstRoutine_) = &task;
    owner.lastRoutine_ = &task;
    ++owner.routineCount_;
}

[[gnu::always_inline]] inline void RoutineRunner::detachFromOwner(RoutineTask& task) {
    Component* owner = task.owner;
    if (!owner) return;
    (task.prevOwned ? task.prevOwned->nextOwned : owner->firstRoutine_) = task.nextOwned;
    (task.nextOwned ? task.nextOwned->prevOwned : owner->lastRoutine_) = task.prevOwned;
    task.prevOwned = task.nextOwned = nullptr;
    task.owner = nullptr;
    --owner->routineCount_;
}

[[gnu::always_inline]] inline void RoutineRunner::append(RoutineTask* task) {
    if (const std::int64_t frame = time_.frameCount(); frame != freshFrame_) {
        freshFrame_ = frame;
        firstFresh_ = tasks_.size();
    }
    tasks_.push_back(task);
}

[[gnu::always_inline]] inline RoutineTask& RoutineRunner::enlist(Component* owner, std::string_view name,
                                                                 bool nameLives) {
    // Routines started and stopped between frames would pile up until the next routine phase.
    if (ended_ > 64 && ended_ * 2 > tasks_.size()) compact();
    RoutineTask* task = takeTask();
    TaskNames& names = namesOf(task);
    if (nameLives) {
        names.view(name);
    } else {
        names.copy(name);
    }
    if (names.tag) names.tag.reset();
    append(task);
    if (owner) attachToOwner(*task, *owner);
    return *task;
}

RoutineHandle RoutineRunner::start(Routine routine, Component* owner, std::string name, std::string tag) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    // Routines started and stopped between frames would pile up until the next routine phase.
    if (ended_ > 64 && ended_ * 2 > tasks_.size()) compact();
    RoutineTask* task = takeTask();
    task->push(h);
    TaskNames& names = namesOf(task);
    names.copied = std::move(name);
    names.name = names.copied;
    if (!tag.empty()) {
        names.tag = std::make_unique<std::string>(std::move(tag));
    } else if (names.tag) {
        names.tag.reset();
    }
    append(task);
    if (owner) attachToOwner(*task, *owner);
    // A routine that ends within this step is still named by the handle until the task is recycled.
    RoutineHandle handle(*task, task->generation);
    step(*task);
    return handle;
}

[[gnu::always_inline]] inline RoutineHandle RoutineRunner::startNamed(Routine routine, Component& owner,
                                                                      std::string_view name) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    RoutineTask& task = enlist(&owner, name, true);
    task.push(h);
    RoutineHandle handle(task, task.generation);
    // A new task waits for nothing: its first step is the resume.
    task.lastStepFrame = time_.frameCount();
    resumeStack(task);
    return handle;
}

[[gnu::always_inline]] inline RoutineHandle RoutineRunner::startCall(DeferredCall& call, Component* owner,
                                                                     std::string_view name, bool nameLives) {
    RoutineTask& task = enlist(owner, name, nameLives);
    task.call = &call;
    task.state.waitKind = Routine::Wait::Kind::Call;
    // As a routine's first step, so the routine phase of this frame passes it by.
    task.lastStepFrame = time_.frameCount();
    return RoutineHandle(task, task.generation);
}

// Component's starts and stops, here so that each start compiles into one function with the runner's.

namespace {

// Apart from the starts, which come by the thousand a frame and are seldom refused.
[[gnu::cold, gnu::noinline]] void refuseStart(std::string_view shown, const GameObject& object) {
    spdlog::error("routine {} not started: {} is inactive", shown, object.path());
}

std::string_view shownName(std::string_view name) {
    return name.empty() ? "(unnamed)" : name;
}

}  // namespace

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
    if (!gameObject_->activeInHierarchy()) {
        refuseStart(shownName(name), *gameObject_);
        return {};
    }
    return gameObject_->engine().routines().start(std::move(routine), this, std::move(name));
}

RoutineHandle Component::startCall(DeferredCall* call, std::string_view name, bool nameLives) {
    if (!gameObject_->activeInHierarchy()) {
        refuseStart(shownName(name), *gameObject_);
        call->free();
        return {};
    }
    return gameObject_->engine().routines().startCall(*call, this, name, nameLives);
}

RoutineHandle Component::StartCoroutine(std::string_view name) {
    const TypeInfo::RoutineEntry* entry = type_ ? type_->findRoutine(name) : nullptr;
    if (!entry) {
        spdlog::error("no routine \"{}\" registered for {} on {}", name, type_ ? type_->name() : "component",
                      gameObject_->path());
        return {};
    }
    return StartCoroutine(*entry);
}

RoutineHandle Component::StartCoroutine(const TypeInfo::RoutineEntry& routine) {
    if (!gameObject_->activeInHierarchy()) {
        refuseStart(routine.name, *gameObject_);
        return {};
    }
    return gameObject_->engine().routines().startNamed(routine.make(*this), *this, routine.name);
}

void Component::StopCoroutine(std::string_view name) {
    if (!name.empty()) gameObject_->engine().routines().stopOwned(*this, name);
}

void Component::StopCoroutine(const RoutineHandle& routine) {
    if (auto task = routine.task(); task && task->owner == this) gameObject_->engine().routines().stop(*task);
}

void Component::StopAllCoroutines() {
    gameObject_->engine().routines().stopOwned(*this);
}

void RoutineRunner::failed(RoutineTask& task, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        spdlog::error("routine {} failed: {}", describe(task), e.what());
    } catch (...) {
        spdlog::error("routine {} failed", describe(task));
    }
    if (task.alive()) {
        detachFromOwner(task);
        task.state.stopped = true;
        ++ended_;
    }
}

void RoutineRunner::freeCall(RoutineTask& task) {
    DeferredCall* call = task.call;
    task.call = nullptr;
    task.state.waitKind = Routine::Wait::Kind::None;
    call->free();
}

void RoutineRunner::runCall(RoutineTask& task) {
    task.lastStepFrame = time_.frameCount();
    // The call frees itself once it returns or throws; the task holds nothing more by then.
    DeferredCall& call = *task.call;
    task.call = nullptr;
    task.state.waitKind = Routine::Wait::Kind::None;
    task.state.running = true;
    try {
        call.runOnce();
        task.state.running = false;
    } catch (...) {
        task.state.running = false;
        failed(task, std::current_exception());
    }
    if (task.state.stopped) {
        dirty_ = true;
        return;
    }
    finish(task);
}

void RoutineRunner::step(RoutineTask& task) {
    if (task.state.waitKind == Routine::Wait::Kind::Call) {
        runCall(task);
        return;
    }
    if (task.state.waitKind == Routine::Wait::Kind::Until) delete task.predicate;
    task.state.waitKind = Routine::Wait::Kind::None;
    task.lastStepFrame = time_.frameCount();
    resumeStack(task);
}

void RoutineRunner::resumeStack(RoutineTask& task) {
    while (!task.empty()) {
        Routine::Handle h = task.top;
        task.state.running = true;
        h.resume();
        if (!settle(task, h)) return;
    }
    finish(task);
}

bool RoutineRunner::settle(RoutineTask& task, Routine::Handle h) {
    task.state.running = false;
    if (h.promise().error) failed(task, h.promise().error);
    if (task.state.stopped) {
        destroyStack(task);
        dirty_ = true;
        return false;
    }
    if (h.done()) {
        task.pop().destroy();
        // The parent goes on in the same step. A step that left the next-frame wait in place (the
        // quick one) ends with a wait of its own or none.
        task.state.waitKind = Routine::Wait::Kind::None;
        return true;
    }
    if (task.top != h) return true;  // a nested routine was pushed: its first step runs now
    switch (task.state.waitKind) {
        case Routine::Wait::Kind::Seconds:
            task.waitEnd += time_.time();
            break;
        case Routine::Wait::Kind::RealSeconds:
            task.waitEnd += time_.unscaledTime();
            break;
        case Routine::Wait::Kind::EndOfFrame:
            endOfFrameAwaited_ = true;
            break;
        default:
            break;
    }
    return false;
}

bool RoutineRunner::waitEnded(const RoutineTask& task) const {
    switch (task.state.waitKind) {
        case Routine::Wait::Kind::None:
        case Routine::Wait::Kind::NextFrame:
        case Routine::Wait::Kind::Call:
            return true;
        case Routine::Wait::Kind::Seconds:
            return time_.time() + kTimeSlack >= task.waitEnd;
        case Routine::Wait::Kind::RealSeconds:
            return time_.unscaledTime() + kTimeSlack >= task.waitEnd;
        case Routine::Wait::Kind::Until:
            return (*task.predicate)();
        case Routine::Wait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

inline bool RoutineRunner::endsQuietly(const RoutineTask& task, Routine::Handle h) {
    return h.done() && task.top == h && !h.promise().parent && !h.promise().error && task.alive();
}

[[gnu::always_inline]] inline void RoutineRunner::endQuick(RoutineTask& task, Routine::Handle h) {
    // What settle(), resumeStack() and finish() do for it, for the routine phase, which recycles the
    // task at once. Its frame goes first, while the task is still its owner's (locals' destructors
    // may stop it).
    task.top = {};
    h.destroy();
    if (task.alive()) {
        detachFromOwner(task);
    } else {
        --ended_;
    }
}

[[gnu::always_inline]] inline void RoutineRunner::runHeldCall(RoutineTask& task) {
    // runCall() for the routine phase, which recycles the task at once: it ends here and never counts
    // among the ended ones. While the call runs, its task is being resumed and still its owner's.
    DeferredCall& call = *task.call;
    task.call = nullptr;
    task.state = {Routine::Wait::Kind::None, false, false, false};
    quick_ = &task;
    try {
        call.runOnce();
    } catch (...) {
        failed(task, std::current_exception());
    }
    quick_ = nullptr;
    if (task.alive()) {
        detachFromOwner(task);
    } else {
        --ended_;
    }
}

inline void RoutineRunner::askAhead(std::size_t i) const {
    if (const RoutineTask* ahead = tasks_[i + 2 * kAhead]) __builtin_prefetch(ahead);
    if (const RoutineTask* ahead = tasks_[i + kAhead]) {
        if (void* frame = ahead->top.address()) {
            __builtin_prefetch(frame);
        } else if (ahead->state.waitKind == Routine::Wait::Kind::Call) {
            __builtin_prefetch(ahead->call);
        }
    }
}

template <bool Outermost>
[[gnu::always_inline]] inline void RoutineRunner::visit(std::size_t i, Pass& pass) {
    RoutineTask* task = tasks_[i];
    if (!task) return;
    const std::int64_t frame = time_.frameCount();
    if (Outermost && task->waitsForNextFrame() && task->lastStepFrame != frame) {
        // Most routines wait for the next frame and do so again: one resume, and the task is left as
        // it was. Its last step's frame is not written either: only a pass of a later frame visits it
        // again (a nested pass belongs to a nested frame).
        const Routine::Handle h = task->top;
        quick_ = task;
        h.resume();
        quick_ = nullptr;
        if (task->waitsForNextFrame() && task->top == h && !h.done()) {
            pass.keep(tasks_, i, task);
            return;
        }
        if (endsQuietly(*task, h)) {
            endQuick(*task, h);
            recycle(i, pass, task);
            return;
        }
        task->lastStepFrame = time_.frameCount();
        if (settle(*task, h)) resumeStack(*task);
    } else if (Outermost && task->holdsCall() && task->lastStepFrame != frame) {
        runHeldCall(*task);
        recycle(i, pass, task);
        return;
    } else if (task->alive() && !busy(*task) && task->lastStepFrame != frame) {
        if (task->state.waitKind == Routine::Wait::Kind::Call) {
            runCall(*task);
        } else {
            bool ended = task->state.waitKind <= Routine::Wait::Kind::NextFrame;
            try {
                if (!ended) ended = waitEnded(*task);
            } catch (const std::exception& e) {
                spdlog::error("wait of routine {} failed: {}", describe(*task), e.what());
                stop(*task);
            }
            if (ended) step(*task);
        }
    }
    if (!Outermost) return;
    // A moved or recycled task leaves an empty slot, so that what the steps read of the list (counts,
    // stops by tag) sees each task once.
    if (!task->alive() && !busy(*task)) {
        --ended_;
        recycle(i, pass, task);
    } else {
        pass.keep(tasks_, i, task);
    }
}

inline void RoutineRunner::recycle(std::size_t i, Pass& pass, RoutineTask* task) {
    if (!pass.compacting) {
        pass.compacting = true;
        pass.kept = i;
    }
    tasks_[i] = nullptr;
    releaseTask(task);
}

void RoutineRunner::resumeFrame() {
    // Tasks and frames lie all over the heap and a step touches little of each, so the pass waits on
    // memory: it asks for the tasks ahead, and for the frames of those asked for earlier. It also
    // recycles the tasks that have ended by the time it leaves them, closing the gaps as it goes, so
    // that no second pass visits every task.
    const bool outermost = iterating_ == 0;
    ++iterating_;
    const std::size_t count = tasks_.size();
    const std::int64_t frame = time_.frameCount();
    Pass pass;
    std::size_t i = 0;
    if (outermost) {
        // The tasks started in this frame wait for the next one (ended ones are recycled by the next
        // pass): they are only moved down with the others.
        const std::size_t fresh = freshFrame_ == frame ? std::min(firstFresh_, count) : count;
        for (; i + 2 * kAhead < fresh; ++i) {
            askAhead(i);
            visit<true>(i, pass);
        }
        for (; i < fresh; ++i) visit<true>(i, pass);
        std::size_t movedFresh = fresh;
        if (pass.compacting) {
            std::copy(tasks_.begin() + static_cast<std::ptrdiff_t>(fresh),
                      tasks_.begin() + static_cast<std::ptrdiff_t>(count),
                      tasks_.begin() + static_cast<std::ptrdiff_t>(pass.kept));
            movedFresh = pass.kept;
            pass.kept += count - fresh;
        }
        const std::size_t movedStarts = pass.compacting ? pass.kept : count;
        finishPass(pass, count);
        // Where this frame's starts now begin: the fresh tasks, or those the steps started. A step
        // that ran a frame of its own leaves it unknown.
        if (time_.frameCount() != frame) {
            freshFrame_ = -1;
        } else if (fresh < count) {
            firstFresh_ = movedFresh;
        } else if (freshFrame_ == frame) {
            firstFresh_ = movedStarts + (firstFresh_ - count);
        }
        // Tasks stopped behind the pass are recycled by the next one.
        dirty_ = ended_ > 0;
    } else {
        for (; i < count; ++i) visit<false>(i, pass);
        finishPass(pass, count);
    }
}

void RoutineRunner::finishPass(Pass& pass, std::size_t count) {
    --iterating_;
    if (pass.compacting) {
        // The tasks started by the steps follow, in start order.
        std::size_t kept = pass.kept;
        for (std::size_t j = count; j < tasks_.size(); ++j) tasks_[kept++] = tasks_[j];
        tasks_.resize(kept);
    }
}

void RoutineRunner::resumeEndOfFrame() {
    // Most frames no routine waits for their end; the pass would only visit every routine.
    if (!endOfFrameAwaited_) return;
    endOfFrameAwaited_ = false;
    ++iterating_;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask* task = tasks_[i];
        if (task && task->alive() && !busy(*task) &&
            task->state.waitKind == Routine::Wait::Kind::EndOfFrame) {
            step(*task);
        }
    }
    --iterating_;
    compact();
}

void RoutineRunner::stop(RoutineTask& task) {
    if (!task.alive()) return;
    detachFromOwner(task);
    task.state.stopped = true;
    dirty_ = true;
    ++ended_;
    // A running routine is freed by step() once it suspends.
    if (!busy(task)) destroyStack(task);
}

void RoutineRunner::stopOwned(Component& owner, std::string_view name) {
    // stop() takes each task off the owner's list and may run destructors of routine locals, so the
    // victims are gathered first; a few fit on the stack.
    constexpr std::size_t kInline = 16;
    std::array<RoutineTask*, kInline> few;
    std::vector<RoutineTask*> many;
    std::size_t count = 0;
    for (RoutineTask* t = owner.firstRoutine_; t; t = t->nextOwned) {
        if (!name.empty() && t->name() != name) continue;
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
        RoutineTask* t = tasks_[i];
        if (t && t->owner == nullptr && t->alive() && (!onlyTag || std::as_const(*t).tag() == tag)) stop(*t);
    }
}

std::size_t RoutineRunner::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const RoutineTask* t) { return t && t->alive(); }));
}

std::size_t RoutineRunner::runningUnownedCount() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const RoutineTask* t) {
        return t && t->alive() && t->owner == nullptr;
    }));
}

std::size_t RoutineRunner::runningCount(const Component& owner) const {
    return owner.routineCount_;
}

void RoutineRunner::finish(RoutineTask& task) {
    detachFromOwner(task);
    task.state.finished = true;
    dirty_ = true;
    ++ended_;
}

void RoutineRunner::destroyStack(RoutineTask& task) {
    if (task.state.waitKind == Routine::Wait::Kind::Call) freeCall(task);
    // Innermost first, so a parent never outlives the child it awaits.
    while (!task.empty()) task.pop().destroy();
}

void RoutineRunner::compact() {
    if (iterating_ > 0 || !dirty_) return;
    // One stable pass: recycles the ended tasks and counts those kept (a stopped task still running).
    std::size_t kept = 0;
    std::size_t firstFresh = 0;
    ended_ = 0;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        if (i == firstFresh_) firstFresh = kept;
        RoutineTask* t = tasks_[i];
        if (!t) continue;
        if (!t->alive() && !busy(*t)) {
            releaseTask(t);
            continue;
        }
        if (!t->alive()) ++ended_;
        tasks_[kept++] = t;
    }
    if (firstFresh_ >= tasks_.size()) firstFresh = kept;
    firstFresh_ = firstFresh;
    tasks_.resize(kept);
    dirty_ = ended_ > 0;
}

}  // namespace platform
