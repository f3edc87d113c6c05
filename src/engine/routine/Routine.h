#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace topfloor {

// What a routine can wait for: co_await Seconds(0.5f);

/// Goes on after the next frame's Update.
struct NextFrame {};

/// Goes on after this frame has been drawn.
struct EndOfFrame {};

/// Goes on in the first later frame in which this much scaled time has passed.
struct Seconds {
    explicit Seconds(float seconds) : seconds(seconds) {}
    float seconds;
};

/// Goes on as soon as the test answers true, asking at once and then every frame.
template <class Test>
struct Until {
    explicit Until(Test test) : test(test) {}
    Test test;
};

/// A routine that was started. Waiting for it goes on when it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Routines;
    explicit RoutineHandle(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

/// A sequence that waits and goes on in later frames. Nothing runs until Behaviour::StartRoutine gets it, or another
/// routine waits for it.
///
/// A routine is a member or free function that takes its arguments by value, never a capturing lambda: what it refers
/// to must last as long as it does.
class [[nodiscard]] Routine {
public:
    class Promise;
    using promise_type = Promise;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    class Promise {
    public:
        Promise() = default;
        /// A member routine keeps its object callable, even when it was started on another one.
        /// (For a member, g++ 12 deduces Self as a reference.)
        template <class Self, class... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Object>
        explicit Promise(Self& self, const Args&...) : self(const_cast<std::remove_cvref_t<Self>*>(&self)) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<Promise>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        /// g++ 12 frees an aggregate temporary inside a co_await twice, without a warning. So a temporary is accepted
        /// only if it owns nothing; give any other a name first.
        template <class Wait>
        auto await_transform(Wait&& wait) {
            static_assert(std::is_lvalue_reference_v<Wait> || std::is_trivially_destructible_v<Wait>,
                          "co_await on a temporary that owns memory: put it in a variable first");
            if constexpr (std::is_lvalue_reference_v<Wait> && !std::is_trivially_copyable_v<std::decay_t<Wait>>) {
                return Awaiter<Wait>{*this, wait};
            } else {
                return Awaiter<std::decay_t<Wait>>{*this, std::forward<Wait>(wait)};
            }
        }

    private:
        friend class Routine;
        friend class Routines;

        /// What the routine is waiting for.
        struct Waiting {
            bool endOfFrame = false;
            int firstFrame = 0;
            double time = 0;
            bool (*test)(void* subject) = nullptr;
            void* subject = nullptr;
            Routine* inner = nullptr;
        };

        template <class Wait>
        struct Awaiter {
            bool await_ready() { return !promise.Begin(wait); }
            void await_suspend(std::coroutine_handle<>) {}
            void await_resume() {}

            Promise& promise;
            Wait wait;
        };

        // Each notes the wait, and answers whether there is anything to wait for.
        bool Begin(NextFrame);
        bool Begin(EndOfFrame);
        bool Begin(Seconds wait);
        bool Begin(RoutineHandle& other);
        bool Begin(Routine& inner);
        bool Begin(bool (*test)(void*), void* subject);
        template <class Test>
        bool Begin(Until<Test>& until) {
            return Begin([](void* test) { return static_cast<bool>((*static_cast<Test*>(test))()); }, &until.test);
        }

        Ref<Object> self;
        Waiting waiting;
        std::exception_ptr failure;
    };

private:
    friend class Routines;

    explicit Routine(std::coroutine_handle<Promise> frame) : frame(frame) {}

    bool IsDone() const { return !frame || frame.done() || frame.promise().self.IsExpired(); }
    /// Goes on if the wait is over. What the routine throws comes out here.
    void Advance(bool endOfFrame);
    void Resume();

    std::coroutine_handle<Promise> frame;
};

} // namespace topfloor
