/*
 * Checks how the body of an rpc answer is read: as no record, as a record with or without a
 * payload, or as malformed. Bodies go through the JSON object parser and then the record reader,
 * and a last test fixes the text form of a record.
 */
#include <gtest/gtest.h>

#include "platform/net/Types.h"
#include "platform/net/WireRecords.h"
#include "tests/support/CaseNames.h"

namespace {

struct ReplyCase {
  const char* name;
  std::string body;
  // Two levels of absence: no value here means no record at all, while a record may itself lack a
  // payload.
  std::optional<net::Rpc> reply;
};
QV_PRINT_CASE(ReplyCase, c.name)

class RpcReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(RpcReply, ReadsTheThreeShapesOfAnAnswer) {
  const std::optional<net::Rpc> reply = net::ReadRpc(net::ParseObject(GetParam().body));
  // Stops the test on a mismatch, so that the lines below never dereference an empty optional on
  // either side.
  ASSERT_EQ(reply.has_value(), GetParam().reply.has_value());
  if (!reply) return;
  EXPECT_EQ(reply->Id, GetParam().reply->Id);
  EXPECT_EQ(reply->Payload, GetParam().reply->Payload);
}

// A missing payload and a null one read the same, but "" stays an empty text. The payload is
// unescaped once as a JSON string and not parsed further, which is why the broken JSON in the last
// row still comes through.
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

struct MisfitCase {
  const char* name;
  std::string body;
};
QV_PRINT_CASE(MisfitCase, c.name)

class RpcReplyThatDoesNotFit : public ::testing::TestWithParam<MisfitCase> {};

TEST_P(RpcReplyThatDoesNotFit, IsMalformed) {
  // The exception may come from the parser or from the record reader; the test accepts either, so
  // "not json" and a numeric id share one table.
  EXPECT_THROW(net::ReadRpc(net::ParseObject(GetParam().body)), net::MalformedReply);
}

INSTANTIATE_TEST_SUITE_P(Cases, RpcReplyThatDoesNotFit,
                         ::testing::Values(MisfitCase{"NoId", R"({"payload":"x"})"},
                                           MisfitCase{"IdNotText", R"({"id":5})"},
                                           MisfitCase{"PayloadAnObject", R"({"id":"f","payload":{}})"},
                                           MisfitCase{"PayloadANumber", R"({"id":"f","payload":3})"},
                                           MisfitCase{"Null", "null"}, MisfitCase{"Text", "\"\""},
                                           MisfitCase{"Array", "[]"}, MisfitCase{"NotJson", "not json"},
                                           MisfitCase{"Empty", ""}),
                         testing_support::CaseName());

// An absent payload prints as "none" and an empty one as nothing. The extra parentheses keep the
// commas inside the braces from splitting the macro's arguments.
TEST(Rpc, ToStringShowsTheIdAndPayloadOrNone) {
  EXPECT_EQ((net::Rpc{"get_hero", R"({"level":3})"}.ToString()), R"(id: get_hero, payload: {"level":3})");
  EXPECT_EQ((net::Rpc{"get_hero", std::nullopt}.ToString()), "id: get_hero, payload: none");
  EXPECT_EQ((net::Rpc{"get_hero", ""}.ToString()), "id: get_hero, payload: ");
}

}  // namespace
