#pragma once
// An HTTP server on 127.0.0.1 that keeps every request exactly as it arrived (request line, headers in order,
// body bytes) and answers each with one canned reply. Connections are closed after each answer.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace crag::testing {

class RawRequestServer {
 public:
  explicit RawRequestServer(std::string status = "200 OK", std::string body = "{}") : status_(std::move(status)), body_(std::move(body)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawRequestServer() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }
  RawRequestServer(const RawRequestServer&) = delete;
  RawRequestServer& operator=(const RawRequestServer&) = delete;

  [[nodiscard]] std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  [[nodiscard]] std::vector<std::string> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Serve() {
    for (;;) {
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) return;
      std::string received = Receive(connection);
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(received);
      }
      const std::string reply = "HTTP/1.1 " + status_ + "\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
      ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(connection);
    }
  }
  static std::string Receive(int connection) {
    std::string received;
    char buffer[4096];
    std::size_t bodyStart = std::string::npos;
    std::size_t length = 0;
    for (;;) {
      if (bodyStart != std::string::npos && received.size() >= bodyStart + length) break;
      const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      received.append(buffer, static_cast<std::size_t>(n));
      if (bodyStart == std::string::npos) {
        const std::size_t end = received.find("\r\n\r\n");
        if (end == std::string::npos) continue;
        bodyStart = end + 4;
        const std::size_t at = received.find("Content-Length: ");
        if (at != std::string::npos && at < end) length = std::strtoul(received.c_str() + at + 16, nullptr, 10);
      }
    }
    return received;
  }

  std::string status_;
  std::string body_;
  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace crag::testing
