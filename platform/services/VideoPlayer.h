#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/EventQueue.h"

namespace platform {

class Settings;

// Stand-in of the online-video player: load a URL, play, pause, stop. Nothing
// is fetched; after `prepareSeconds` the video is ready with the scripted size
// and length, and it finishes when played to its end. Time moves in update(dt).
class VideoPlayer {
public:
    struct Options {
        double prepareSeconds = 0.5;
        double durationSeconds = 30;
        int width = 1280;
        int height = 720;
    };
    // From video.prepareSeconds, .durationSeconds, .width and .height.
    static Options optionsFromSettings(const Settings& settings);

    VideoPlayer();
    explicit VideoPlayer(Options options);

    void load(const std::string& url);
    // Before the video is ready, playing starts once it is.
    void play();
    void pause();
    void stop();
    void update(double deltaSeconds);

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_ && prepared_; }
    double position() const { return position_; }
    // 0 until the video is ready.
    int width() const { return prepared_ ? options_.width : 0; }
    int height() const { return prepared_ ? options_.height : 0; }
    const std::string& url() const { return url_; }
    // "load <url>", "play", "pause", "stop".
    const std::vector<std::string>& calls() const { return calls_; }

    std::function<void()> readyToStart;
    std::function<void()> thumbnailLoaded;
    std::function<void()> finished;

private:
    Options options_;
    EventQueue queue_;
    std::string url_;
    bool prepared_ = false;
    bool playing_ = false;
    double position_ = 0;
    unsigned loads_ = 0;
    std::vector<std::string> calls_;
};

}  // namespace platform
