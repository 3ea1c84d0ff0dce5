#include <gtest/gtest.h>

#include "platform/net/Types.h"
#include "platform/net/WireRecords.h"

namespace {

struct ReplyCase {
  const char* name;
  std::string body;
  std::optional<net::Rpc> reply;
};

class RpcReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(RpcReply, ReadsTheThreeShapesOfAnAnswer) {
  const std::optional<net::Rpc> reply = net::ReadRpc(net::ParseObject(GetParam().body));
  ASSERT_EQ(reply.has_value(), GetParam().reply.has_value());
  if (!reply) return;
  EXPECT_EQ(reply->Id, GetParam().reply->Id);
  EXPECT_EQ(reply->Payload, GetParam().reply->Payload);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RpcReply,
    ::testing::Values(
        ReplyCase{"NoReplyRecord", "{}", std::nullopt},
        ReplyCase{"RecordWithoutPayload", R"({"id":"get_hero"})", net::Rpc{"get_hero", std::nullopt}},
        ReplyCase{"NullPayloadIsNoPayload", R"({"id":"get_hero","payload":null})",
                  net::Rpc{"get_hero", std::nullopt}},
        ReplyCase{"EmptyPayload", R"({"id":"get_hero","payload":""})", net::Rpc{"get_hero", ""}},
        ReplyCase{"PayloadStaysText", R"({"id":"get_hero","payload":"{\"level\":3}"})",
                  net::Rpc{"get_hero", R"({"level":3})"}},
        ReplyCase{"PayloadThatIsNoJsonStaysText", R"({"id":"f","payload":"{\"broken\": "})",
                  net::Rpc{"f", R"({"broken": )"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class RpcReplyThatDoesNotFit : public ::testing::TestWithParam<std::string> {};

TEST_P(RpcReplyThatDoesNotFit, IsMalformed) {
  EXPECT_THROW(net::ReadRpc(net::ParseObject(GetParam())), net::MalformedReply);
}

INSTANTIATE_TEST_SUITE_P(Cases, RpcReplyThatDoesNotFit,
                         ::testing::Values(R"({"payload":"x"})", R"({"id":5})", R"({"id":"f","payload":{}})",
                                           R"({"id":"f","payload":3})", "null", "\"\"", "[]", "not json",
                                           ""));

TEST(Rpc, ToStringShowsTheIdAndPayloadOrNone) {
  EXPECT_EQ((net::Rpc{"get_hero", R"({"level":3})"}.ToString()), R"(id: get_hero, payload: {"level":3})");
  EXPECT_EQ((net::Rpc{"get_hero", std::nullopt}.ToString()), "id: get_hero, payload: none");
  EXPECT_EQ((net::Rpc{"get_hero", ""}.ToString()), "id: get_hero, payload: ");
}

}  // namespace
