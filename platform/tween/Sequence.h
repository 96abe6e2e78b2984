#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

// A timeline of tweens and callbacks, itself a tween (linear by default). A tween put into a sequence is
// run only by it: its delay and loops count inside the sequence (an endless nested tween plays once).
// Callbacks fire when the sequence's time reaches their place (one at 0 on the first frame); within a
// frame, items fire in the order of their places. A sequence loops by restarting: its tweens show their
// start again and its callbacks fire again (Yoyo loops restart too). When the target of any nested tween is
// destroyed, the whole sequence dies without calling back. Set a tween's delay and loops before putting
// it in: its place on the timeline is fixed then.
class Sequence : public Tween {
public:
    Sequence() : Tween(0, Ease::Linear) {}

    // At the end of the timeline.
    Sequence& append(const std::shared_ptr<Tween>& tween);
    // At the place of the last item added by append, join or insert.
    Sequence& join(const std::shared_ptr<Tween>& tween);
    Sequence& insert(float at, const std::shared_ptr<Tween>& tween);
    Sequence& appendCallback(std::function<void()> callback);
    Sequence& insertCallback(float at, std::function<void()> callback);
    Sequence& appendInterval(float seconds);
    // Shifts everything already there by `seconds`.
    Sequence& prependInterval(float seconds);

protected:
    void renderAt(double time, int cycle) override;
    bool targetAlive() const override;
    void rewind() override;
    bool playsBackwards() const override { return false; }

private:
    struct Item {
        double at;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    Sequence& add(double at, std::shared_ptr<Tween> tween, std::function<void()> callback);
    // Item indices by place, stable.
    const std::vector<std::size_t>& order();

    std::vector<Item> items_;
    std::vector<std::size_t> order_;
    double lastPlace_ = 0;
    int cycle_ = 0;
};

}  // namespace platform
