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
VideoPlayer::VideoPlayer(Options options) : _options(options) {}

void VideoPlayer::load(const std::string& url) {
    _calls.push_back("load " + url);
    _url = url;
    _prepared = false;
    _position = 0;
    const unsigned load = ++_loads;
    _queue.schedule(_options.prepareSeconds, [this, load] {
        if (load != _loads) return;  // replaced by a later load
        _prepared = true;
        call(thumbnailLoaded);
        call(readyToStart);
    });
}

void VideoPlayer::play() {
    _calls.push_back("play");
    _playing = !_url.empty();
}

void VideoPlayer::pause() {
    _calls.push_back("pause");
    _playing = false;
}

void VideoPlayer::stop() {
    _calls.push_back("stop");
    _playing = false;
    _position = 0;
}

void VideoPlayer::update(double deltaSeconds) {
    // Playback counts from the frame after the video became ready.
    const bool wasPlaying = isPlaying();
    _queue.advance(deltaSeconds);
    if (!wasPlaying || !isPlaying() || deltaSeconds <= 0) return;
    _position = std::min(_options.durationSeconds, _position + deltaSeconds);
    if (_position >= _options.durationSeconds) {
        _playing = false;
        _position = 0;
        call(finished);
    }
}

}  // namespace platform
