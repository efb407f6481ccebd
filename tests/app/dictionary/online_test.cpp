// Online-dictionary addresses and the connection probe, against a server on
// 127.0.0.1 only.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "app/dictionary/connection_probe.h"
#include "app/dictionary/online_address.h"
#include "tests/app/dictionary/local_server.h"

namespace pexira {
namespace {

// Each case checks percentEncodedWord, then checks that lookupUrl appends exactly that encoding to
// the base. Letters, digits and "-._~" stay as they are, '%' becomes %25, and a non-ASCII letter
// becomes its UTF-8 bytes: "é" is the two bytes C3 A9.
TEST(OnlineAddress, TheWordIsPercentEncodedAsUtf8) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"water", "water"},           {"ice cream", "ice%20cream"},
        {"a&b=c#d", "a%26b%3Dc%23d"}, {"café", "caf%C3%A9"},
        {"A-z.0_9~", "A-z.0_9~"},     {"50%/x?y+z", "50%25%2Fx%3Fy%2Bz"},
        {"o'clock", "o%27clock"},     {"ജലം", "%E0%B4%9C%E0%B4%B2%E0%B4%82"},
    };
    for (const auto& [word, encoded] : cases) {
        EXPECT_EQ(percentEncodedWord(word), encoded) << word.toStdString();
        // lookupUrl returns an empty optional for a base that is not a web address; this base is
        // one, and the ASSERT guards the dereference below.
        const std::optional<QUrl> url = lookupUrl(QStringLiteral("https://example.org/en_ml/"), word);
        ASSERT_TRUE(url);
        // toEncoded gives the percent-escapes as ASCII bytes, so toLatin1 of the expected string
        // compares byte for byte.
        EXPECT_EQ(url->toEncoded(), "https://example.org/en_ml/" + encoded.toLatin1()) << word.toStdString();
    }
}

TEST(OnlineAddress, OnlyWebAddressesWithAHostAreOpened) {
    const std::vector<std::pair<QString, bool>> cases = {
        {"http://example.org/dictionary/", true},
        {"https://example.org/search?q=", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"Http://example.org", true},
        {"ftp://example.org/", false},
        {"file:///x?http://", false},
        {"file:///etc/passwd#", false},
        {"javascript:alert(1)//http://", false},
        {"mailto:a@example.org?http://", false},
        {"http://", false},
        {"https:///path", false},
        {"http:example.org", false},
        {" http://example.org/", false},
        {"", false},
    };
    for (const auto& [address, web] : cases) {
        EXPECT_EQ(isWebAddress(address), web) << address.toStdString();
        EXPECT_EQ(lookupUrl(address, QStringLiteral("water")).has_value(), web) << address.toStdString();
    }
}

class Probe : public ::testing::Test {
protected:
    void SetUp() override {
        // The probe uses the system's proxy; the test's server is local.
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy"}) {
            qunsetenv(name);
        }
    }
};

// A status below 400 counts as online, so 200 passes and 404 and 500 fail. The 302 points at ok's
// server, and the request counts show the probe follows it: one request reaches `moved`, and one
// more reaches `ok`.
TEST_F(Probe, OnlineWhenAStatusBelow400Arrives) {
    testing::LocalServer ok(200);
    testing::LocalServer missing(404);
    testing::LocalServer failing(500);
    testing::LocalServer moved(302, "Location: " + ok.url(QStringLiteral("/moved")).toEncoded() + "\r\n");
    EXPECT_TRUE(checkConnection(ok.url(), std::chrono::seconds(5)));
    EXPECT_FALSE(checkConnection(missing.url(), std::chrono::seconds(5)));
    EXPECT_FALSE(checkConnection(failing.url(), std::chrono::seconds(5)));
    // Taken after the first probe of `ok`, so only the redirected request is counted.
    const int before = ok.requests;
    EXPECT_TRUE(checkConnection(moved.url(), std::chrono::seconds(5)));
    EXPECT_EQ(moved.requests, 1);
    EXPECT_EQ(ok.requests, before + 1);
}

// The reply allows caching for an hour, yet both probes reach the server, giving two requests.
TEST_F(Probe, NeverServedFromACache) {
    testing::LocalServer ok(200, "Cache-Control: max-age=3600\r\n");
    EXPECT_TRUE(checkConnection(ok.url(), std::chrono::seconds(5)));
    EXPECT_TRUE(checkConnection(ok.url(), std::chrono::seconds(5)));
    EXPECT_EQ(ok.requests, 2);
}

// A server that never answers must fail within the 300 ms limit; the 5000 ms bound only checks
// that the probe did not wait for a longer timeout. A closed port must fail as well.
TEST_F(Probe, OfflineWhenNothingAnswersInTime) {
    testing::LocalServer silent(0);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(checkConnection(silent.url(), std::chrono::milliseconds(300)));
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(checkConnection(testing::closedPortUrl(), std::chrono::seconds(5)));
}

}  // namespace
}  // namespace pexira
