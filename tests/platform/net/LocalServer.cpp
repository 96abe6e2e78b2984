/*
 * Runs a scripted HTTP server on its own thread, and makes ports that refuse or stall a
 * connection. Tests script replies and holds while handle runs on the server's threads, so
 * replies, held paths and the record share one mutex. A request is recorded first, then waits on
 * the condition variable while its path is held, and only then looks up its reply.
 */
#include "tests/platform/net/LocalServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace korvane_test {

LocalServer::LocalServer() {
    _server.set_keep_alive_timeout(1);
    auto handler = [this](const httplib::Request& rq, httplib::Response& rs) { handle(rq, rs); };
    _server.Get(".*", handler);
    _server.Post(".*", handler);
    // Binding before the thread starts makes the port known to url() at once, and a failed bind
    // throws while there is no thread to join.
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("local server: no free port on 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    {
        std::lock_guard lock(_mutex);
        // Held handlers must wake before the join, or the server thread would wait for them
        // without end; they see this flag and answer 503.
        _stopping = true;
    }
    _released.notify_all();
    _server.stop();
    _thread.join();
}

std::string LocalServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LocalServer::reply(const std::string& path, Reply reply) {
    std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

void LocalServer::hold(const std::string& path) {
    std::lock_guard lock(_mutex);
    _held[path] = true;
}

void LocalServer::release(const std::string& path) {
    {
        std::lock_guard lock(_mutex);
        _held[path] = false;
    }
    // All waiters wake and check their own path, so requests held on other paths go back to
    // waiting.
    _released.notify_all();
}

std::vector<LocalServer::Received> LocalServer::received() const {
    std::lock_guard lock(_mutex);
    return _received;
}

void LocalServer::handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(_mutex);
    Received seen{request.method, request.path, request.get_header_value("Content-Type"), request.body, {}};
    for (const auto& [name, value] : request.params) seen.params.emplace(name, value);
    _received.push_back(std::move(seen));
    _released.wait(lock, [&] { return _stopping || !_held[request.path]; });
    if (_stopping) {
        response.status = 503;
        return;
    }
    // The lookup comes after the wait, so a reply scripted while the path was held is the one
    // sent.
    auto found = _replies.find(request.path);
    Reply reply = found == _replies.end() ? Reply{404, "", "text/plain"} : found->second;
    response.status = reply.status;
    if (!reply.chunked && !reply.endless) {
        response.set_content(reply.body, reply.contentType.c_str());
        return;
    }
    // The provider runs after handle has returned, so it keeps its own copy of the reply. Without
    // done() it is called again and again, until a write fails because the client has gone.
    response.set_chunked_content_provider(reply.contentType, [reply](std::size_t, httplib::DataSink& sink) {
        if (!sink.write(reply.body.data(), reply.body.size())) return false;
        if (!reply.endless) sink.done();
        return true;
    });
}

namespace {

int boundSocket(sockaddr_in& address) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below writes the chosen one back into
    // address, in network byte order.
    address.sin_port = 0;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind a socket on 127.0.0.1");
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return fd;
}

}  // namespace

int refusedPort() {
    sockaddr_in address;
    int fd = boundSocket(address);
    ::close(fd);
    return ntohs(address.sin_port);
}

StalledListener::StalledListener() {
    sockaddr_in address;
    _listener = boundSocket(address);
    _port = ntohs(address.sin_port);
    ::listen(_listener, 0);
    // Fill the accept queue; nothing ever accepts.
    for (int i = 0; i < 3; ++i) {
        // Made non-blocking, since a connect that gets no answer would otherwise stall the
        // constructor itself.
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Kept open until the destructor, so that the connections go on filling the queue.
        _fillers.push_back(fd);
    }
}

StalledListener::~StalledListener() {
    for (int fd : _fillers) ::close(fd);
    ::close(_listener);
}

}  // namespace korvane_test
