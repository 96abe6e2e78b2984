/*
 * Keeps the state of a simulated video: a delayed preparation, a position that grows with update()
 * and a callback at the end. load() schedules readiness on queue_, play() sets a wish that takes
 * effect once the video is prepared, and update() advances the queue before it moves the position.
 */
#include "platform/services/VideoPlayer.h"

#include <algorithm>

#include "platform/settings/Settings.h"

namespace platform {

namespace {

// Calls a copy, so a handler may replace the handlers while it runs.
void call(std::function<void()> handler) {
    if (handler) handler();
}

}  // namespace

VideoPlayer::Options VideoPlayer::optionsFromSettings(const Settings& settings) {
    Options options;
    options.prepareSeconds = settings.number("video.prepareSeconds", options.prepareSeconds);
    options.durationSeconds = settings.number("video.durationSeconds", options.durationSeconds);
    options.width = static_cast<int>(settings.integer("video.width", options.width));
    options.height = static_cast<int>(settings.integer("video.height", options.height));
    return options;
}

VideoPlayer::VideoPlayer() : VideoPlayer(Options{}) {}
VideoPlayer::VideoPlayer(Options options) : options_(options) {}

void VideoPlayer::load(const std::string& url) {
    calls_.push_back("load " + url);
    url_ = url;
    prepared_ = false;
    position_ = 0;
    // Identifies this load: if a second load() comes before the first is due, the first callback
    // holds 1 while loads_ is 2, and does nothing. playing_ is left alone, so playback goes on
    // with the new video once it is ready.
    const unsigned load = ++loads_;
    queue_.schedule(options_.prepareSeconds, [this, load] {
        if (load != loads_) return;  // replaced by a later load
        prepared_ = true;
        call(thumbnailLoaded);
        call(readyToStart);
    });
}

void VideoPlayer::play() {
    calls_.push_back("play");
    playing_ = !url_.empty();
}

void VideoPlayer::pause() {
    calls_.push_back("pause");
    playing_ = false;
}

void VideoPlayer::stop() {
    calls_.push_back("stop");
    playing_ = false;
    position_ = 0;
}

void VideoPlayer::update(double deltaSeconds) {
    // Playback counts from the frame after the video became ready.
    const bool wasPlaying = isPlaying();
    queue_.advance(deltaSeconds);
    // Checked again because a handler run during advance() may have paused, stopped or loaded
    // another video.
    if (!wasPlaying || !isPlaying() || deltaSeconds <= 0) return;
    position_ = std::min(options_.durationSeconds, position_ + deltaSeconds);
    if (position_ >= options_.durationSeconds) {
        // Reset before the handler runs, so its own play() or load() is not undone. With a
        // duration of 30, a step of 0.2 from 29.9 is cut to 30 and ends here.
        playing_ = false;
        position_ = 0;
        call(finished);
    }
}

}  // namespace platform
