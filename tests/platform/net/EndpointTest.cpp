#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/net/Authorization.h"
#include "platform/net/Endpoint.h"
#include "platform/net/UrlEncoding.h"
#include "tests/support/CaseNames.h"

namespace {

TEST(Endpoint, SchemeDecidesTls) {
  EXPECT_FALSE(net::Endpoint::Parse("http", "127.0.0.1", 7350).tls);
  EXPECT_FALSE(net::Endpoint::Parse("ws", "127.0.0.1", 7350).tls);
  EXPECT_TRUE(net::Endpoint::Parse("https", "example.org", 443).tls);
  EXPECT_TRUE(net::Endpoint::Parse("wss", "example.org", 443).tls);
}

TEST(Endpoint, RefusesWhatCannotBeReached) {
  EXPECT_THROW(net::Endpoint::Parse("ftp", "example.org", 21), std::invalid_argument);
  EXPECT_THROW(net::Endpoint::Parse("HTTP", "example.org", 80), std::invalid_argument);
  EXPECT_THROW(net::Endpoint::Parse("http", "", 80), std::invalid_argument);
  EXPECT_THROW(net::Endpoint::Parse("http", "example.org", 0), std::invalid_argument);
  EXPECT_THROW(net::Endpoint::Parse("http", "example.org", 65536), std::invalid_argument);
}

TEST(Endpoint, HostHeaderBracketsIpv6AndKnowsAddresses) {
  EXPECT_EQ(net::Endpoint::Parse("http", "example.org", 8080).HostHeader(), "example.org:8080");
  EXPECT_EQ(net::Endpoint::Parse("http", "::1", 8080).HostHeader(), "[::1]:8080");
  EXPECT_TRUE(net::Endpoint::Parse("http", "127.0.0.1", 1).HostIsAddress());
  EXPECT_TRUE(net::Endpoint::Parse("http", "::1", 1).HostIsAddress());
  EXPECT_FALSE(net::Endpoint::Parse("http", "localhost", 1).HostIsAddress());
}

struct EncodeCase {
  const char* name;
  std::string text;
  std::string encoded;
};
QV_PRINT_CASE(EncodeCase, c.name)

class PercentEncoding : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(PercentEncoding, KeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(net::PercentEncode(GetParam().text), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(Cases, PercentEncoding,
                         ::testing::Values(EncodeCase{"Empty", "", ""},
                                           EncodeCase{"Unreserved", "get_hero-2.v~1", "get_hero-2.v~1"},
                                           EncodeCase{"Space", "a b", "a%20b"},
                                           EncodeCase{"Reserved", "a/b?c=d&e#f", "a%2Fb%3Fc%3Dd%26e%23f"},
                                           EncodeCase{"Percent", "100%", "100%25"},
                                           EncodeCase{"Plus", "+", "%2B"},
                                           EncodeCase{"Utf8", "\xC3\xA9", "%C3%A9"}),
                         testing_support::CaseName());

struct KeyCase {
  const char* name;
  std::string serverKey;
  std::string header;
};
QV_PRINT_CASE(KeyCase, c.name)

class BasicAuthorization : public ::testing::TestWithParam<KeyCase> {};

TEST_P(BasicAuthorization, IsTheServerKeyWithAnEmptyPassword) {
  EXPECT_EQ(net::BasicAuthorization(GetParam().serverKey), GetParam().header);
}

INSTANTIATE_TEST_SUITE_P(Cases, BasicAuthorization,
                         ::testing::Values(KeyCase{"DevServer", "devserver", "Basic ZGV2c2VydmVyOg=="},
                                           KeyCase{"Default", "defaultkey", "Basic ZGVmYXVsdGtleTo="},
                                           KeyCase{"Empty", "", "Basic Og=="},
                                           KeyCase{"WithAColon", "k3y-with:colon",
                                                   "Basic azN5LXdpdGg6Y29sb246"}),
                         testing_support::CaseName());

TEST(BearerAuthorization, CarriesTheTokenAsItIs) {
  EXPECT_EQ(net::BearerAuthorization("a.b-c"), "Bearer a.b-c");
}

}  // namespace
