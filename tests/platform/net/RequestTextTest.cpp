/*
 * Checks the exact bytes an HTTP request is written as, header order included, and that unfit
 * values give no text at all. Each table row pairs a host and a request with the expected text,
 * and the port is 7350 throughout.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/net/RequestText.h"
#include "tests/support/CaseNames.h"

namespace {

namespace http = boost::beast::http;

// A std::string rather than a literal, so that the table can join it to literals with +.
const std::string kAgent = "User-Agent: quorvane/" QV_VERSION "\r\n";

struct RequestTextCase {
  const char* name;
  std::string host;
  net::HttpRequest request;
  // Comparing optionals settles both outcomes at once: a refused row fails if any text comes back,
  // and a text row fails on a refusal.
  std::optional<std::string> text;  // none: refused
};
QV_PRINT_CASE(RequestTextCase, c.name)

class RequestTextCases : public ::testing::TestWithParam<RequestTextCase> {};

TEST_P(RequestTextCases, GivesTheWireTextOrRefusesALineBreakingValue) {
  const RequestTextCase& c = GetParam();
  EXPECT_EQ(net::RequestText(net::Endpoint::Parse("http", c.host, 7350), c.request), c.text);
}

// Content-Length counts the body's bytes, 7 for {"a":1}. A missing body leaves out both content
// headers, while an empty one keeps them with length 0. The IPv6 host "::1" gains brackets in the
// Host header so that its colons stay apart from the port's. The refused rows cover a line break
// in the token, a bare newline in the target, the control character 0x7f and an empty target.
INSTANTIATE_TEST_SUITE_P(
    Table, RequestTextCases,
    ::testing::Values(
        RequestTextCase{"PostWithBodyAndToken",
                        "127.0.0.1",
                        {http::verb::post, "/v1/rpc/get_hero", "Bearer t1", std::string(R"({"a":1})")},
                        "POST /v1/rpc/get_hero HTTP/1.1\r\nHost: 127.0.0.1:7350\r\n" + kAgent +
                            "Accept: application/json\r\nAuthorization: Bearer t1\r\n"
                            "Content-Type: application/json\r\nContent-Length: 7\r\n\r\n{\"a\":1}"},
        RequestTextCase{"GetWithoutBodyOrToken",
                        "localhost",
                        {http::verb::get, "/v1/friends?limit=20", "", std::nullopt},
                        "GET /v1/friends?limit=20 HTTP/1.1\r\nHost: localhost:7350\r\n" + kAgent +
                            "Accept: application/json\r\n\r\n"},
        RequestTextCase{
            "EmptyBodyHasLengthZero",
            "::1",
            {http::verb::post, "/v1/x", "", std::string()},
            "POST /v1/x HTTP/1.1\r\nHost: [::1]:7350\r\n" + kAgent +
                "Accept: application/json\r\nContent-Type: application/json\r\nContent-Length: 0\r\n\r\n"},
        RequestTextCase{"LineBreakInToken",
                        "127.0.0.1",
                        {http::verb::post, "/v1/x", "Bearer t\r\nX-Admin: 1", std::string("{}")},
                        std::nullopt},
        RequestTextCase{"NewLineInTarget",
                        "127.0.0.1",
                        {http::verb::get, "/v1/x\nHost: evil", "", std::nullopt},
                        std::nullopt},
        RequestTextCase{"DeleteCharacterInToken",
                        "127.0.0.1",
                        {http::verb::get, "/v1/x", "Bearer \x7f", std::nullopt},
                        std::nullopt},
        RequestTextCase{"EmptyTarget", "127.0.0.1", {http::verb::get, "", "", std::nullopt}, std::nullopt}),
    testing_support::CaseName());

}  // namespace
