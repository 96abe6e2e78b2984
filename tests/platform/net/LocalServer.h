#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace korvane_test {

// An HTTP server on 127.0.0.1 at a free port that records what it is sent and
// answers by path with scripted replies. A path can be held: its requests wait
// until released (or the server stops), which stands in for a stalled server.
class LocalServer {
public:
    struct Received {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
        std::multimap<std::string, std::string> params;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        // Sent in chunks without a length; endless sends chunks of the body until the client hangs up.
        bool chunked = false;
        bool endless = false;
    };

    LocalServer();
    ~LocalServer();

    int port() const { return _port; }
    std::string url(const std::string& path) const;

    void reply(const std::string& path, Reply reply);
    void hold(const std::string& path);
    void release(const std::string& path);

    std::vector<Received> received() const;

private:
    void handle(const httplib::Request& request, httplib::Response& response);

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _stopping = false;
    std::map<std::string, Reply> _replies;
    std::map<std::string, bool> _held;
    std::vector<Received> _received;
};

// A port on 127.0.0.1 on which nothing listens, so a connection is refused.
int refusedPort();

// A listening socket on 127.0.0.1 whose accept queue is full: new connections
// get no answer to their first packet, so connecting stalls.
class StalledListener {
public:
    StalledListener();
    ~StalledListener();
    int port() const { return _port; }

private:
    int _listener = -1;
    std::vector<int> _fillers;
    int _port = 0;
};

}  // namespace korvane_test
