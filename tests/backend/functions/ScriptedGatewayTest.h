#pragma once
// The base of the gateway function tests: for the length of a test the gateway's client
// factory hands out one scripted fake client, whose answer to a function each case picks.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "backend/BackendConnection.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Task.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"

namespace gateway_test {

// How the fake client answers the one function of a case.
enum class Outcome {
  Reply,        // the case's reply text
  Empty,        // ""
  Null,         // "null"
  Malformed,    // text that is no JSON
  NoPayload,    // a reply record without a payload
  Refused,      // the backend refuses (an API error)
  Unreachable,  // a network error
};

inline const char* kRefusalMessage = "Requested resource was not found.";
inline const char* kFailureMessage = "network unreachable";

class ScriptedGatewayTest : public testing_support::EngineTest {
 public:  // the tables' operations reach into the fixture
  ScriptedGatewayTest() {
    savedFactory = BackendConnection::clientFactory();
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
  }
  ~ScriptedGatewayTest() override { BackendConnection::clientFactory() = savedFactory; }

  // Scripts the answer to function `id`: `reply` for Outcome::Reply, `malformed` for
  // Outcome::Malformed.
  void ScriptOutcome(const std::string& id, Outcome outcome, const std::string& reply,
                     const char* malformed) {
    switch (outcome) {
      case Outcome::Reply:
        client->ReplyTo(id, reply);
        break;
      case Outcome::Empty:
        client->ReplyTo(id, "");
        break;
      case Outcome::Null:
        client->ReplyTo(id, "null");
        break;
      case Outcome::Malformed:
        client->ReplyTo(id, malformed);
        break;
      case Outcome::NoPayload:
        client->ReplyWithoutPayload(id);
        break;
      case Outcome::Refused:
        client->RefuseTo(id, kRefusalMessage, 404, 5);
        break;
      case Outcome::Unreachable:
        client->FailTo(id, kFailureMessage);
        break;
    }
  }

  template <class T>
  T Await(engine::Task<T> task) {
    task.Start();
    EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, 2.0));
    return task.Result();
  }

  // That the operation made exactly one call: to `id`, with `payload` as its request.
  void ExpectOneCall(const std::string& id, const std::optional<std::string>& payload) const {
    ASSERT_EQ(client->rpcCalls().size(), 1u) << "one call, made once";
    EXPECT_EQ(client->rpcCalls()[0].id, id);
    EXPECT_EQ(client->rpcCalls()[0].payload, payload);
  }

  // The title and text of the message box shown, joined by `separator`; "" when none is.
  static std::string ShownBox(const char* separator) {
    MessageBox* box = UIHandler::Active() ? UIHandler::Instance()->messageBoxPanel() : nullptr;
    if (box == nullptr || !box->gameObject()->activeInHierarchy()) return "";
    return box->titleText->text + separator + box->messageText->text;
  }

  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();

 private:
  BackendConnection::ClientFactory savedFactory;
};

}  // namespace gateway_test
