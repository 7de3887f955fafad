/*
 * Sends requests through the shared HttpClient and collects the status of each response, where 0
 * stands for a request that got no answer. A local socket that never replies lets the tests tell a
 * refused address from a connection that hangs. Tests send first and then call answers, which
 * waits for the client and runs a frame so that the callbacks can deliver.
 */
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include "engine/net/HttpClient.h"
#include "support/Stage.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// A port on this machine that accepts connections and never answers.
struct SilentServer {
    SilentServer() {
        // Port 0 lets the system choose a free port, and getsockname reads back which one it was.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        // The system completes connections to a listening socket by itself, so a client connects
        // and then waits for a TLS reply that never comes.
        listen(socket, 4);
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~SilentServer() { close(socket); }

    bool wasCalled() const {
        // A listening socket is readable while a connection waits to be accepted. The zero timeout
        // makes this a look, not a wait.
        pollfd waiting{socket, POLLIN, 0};
        return poll(&waiting, 1, 0) > 0;
    }

    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string host;
};

struct HttpClientThreads : testing::Test, Stage {
    void send(HttpRequest request) {
        client.send(std::move(request), [this, main = std::this_thread::get_id()](const HttpResponse& response) {
            // Responses must arrive on the sending thread here, which is also why statuses needs
            // no lock.
            EXPECT_EQ(std::this_thread::get_id(), main);
            statuses.push_back(response.status);
        });
    }

    std::vector<int> answers() {
        client.waitUntilIdle();
        frames();
        return std::exchange(statuses, {});
    }

    HttpClient& client = HttpClient::getInstance();
    SilentServer server;
    std::vector<int> statuses;
};

TEST_F(HttpClientThreads, FetchesNothingButHttps) {
    send({.url = "http://" + server.host});
    send({.url = "file:///etc/passwd"});
    EXPECT_THAT(answers(), testing::ElementsAre(0, 0));
    EXPECT_FALSE(server.wasCalled());
}

TEST_F(HttpClientThreads, ASilentServerEndsInATimeOutOrAnAbort) {
    send({.url = "https://" + server.host, .connectTimeout = 1s});
    EXPECT_THAT(answers(), testing::ElementsAre(0));
    EXPECT_TRUE(server.wasCalled());

    // With an hour to wait, it is the abort that has to end this request.
    send({.url = "https://" + server.host, .connectTimeout = 1h});
    client.abortAll();
    EXPECT_THAT(answers(), testing::ElementsAre(0));
}

TEST_F(HttpClientThreads, AnInterceptorAnswersRequestsFromAnyThread) {
    client.setInterceptor([](const HttpRequest& request) { return HttpResponse{.status = std::stoi(request.body)}; });
    send({.body = "200"});
    std::thread([&] {
        // Joining the thread before answers ensures that both requests are in the client when the
        // wait begins. Their order of completion is left open.
        client.send({.body = "404"}, [&](const HttpResponse& response) { statuses.push_back(response.status); });
    }).join();
    EXPECT_THAT(answers(), testing::UnorderedElementsAre(200, 404));
    // The client is shared by the whole process, so an interceptor left in place would answer
    // later tests too.
    client.setInterceptor(nullptr);
}

}  // namespace
