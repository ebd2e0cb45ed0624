/*
 * Plays the whole game from short scripts against a local promo server and judges it by the events
 * of the run. Configure writes the server address, token and debug switch into the data folder, so
 * it has to come before Play. The tests then count analytics events and read the log lines and
 * opened addresses.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "scenarios/FlowRun.h"
#include "support/DevPromoServer.h"

namespace sniper::test {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string SampleCreatives() {
    std::ifstream in(DevPromoServer::SampleDir() / "creatives.json");
    return {std::istreambuf_iterator<char>(in), {}};
}

class CrossPromoFlowTest : public ::testing::Test {
protected:
    void Configure(const std::string& server) {
        // The folder has to exist first, because opening an output stream does not create it. The
        // stream is a temporary, so the file is closed and complete when the statement ends.
        std::filesystem::create_directories(run.options.dataDir);
        std::ofstream(run.options.dataDir / "crosspromo.conf")
            << "server = " << server << "\ntoken.Orvell = Bearer 9|Zz0Yy1Xx2Ww3Vv4Uu5Tt6Ss7Rr8Qq9Pp0Oo1Nn2Mm3\ndebug_log = on\n";
    }
    std::vector<std::string> Logs() const {
        std::vector<std::string> out;
        // The prefix is nine characters long, so substr(9) leaves the bare message.
        for (const auto* e : run.Events("log"))
            if (FieldText(*e, "message").rfind("UTM Log: ", 0) == 0) out.push_back(FieldText(*e, "message").substr(9));
        return out;
    }
    std::size_t Count(const char* name) const { return run.Events("analytics", {{"name", name}}).size(); }

    // Declared before the run, so it is destroyed after it and does not vanish under a game that
    // is still shutting down.
    DevPromoServer server{SampleCreatives()};
    FlowRun run;
};

TEST_F(CrossPromoFlowTest, TheMenuShowsTheFetchedCreativesInTurnAndATapOpensTheStoreWithItsReferrer) {
    ASSERT_TRUE(server.running());
    Configure(server.address());
    ASSERT_EQ(run.Play("pref GameStates int 3\n"
                       "until analytics name=UTM_ServerRequest_Successful within 5\n"
                       "until scene name=Menu Scene within 12\n"
                       "wait 9\n"
                       "tap Canvas/MainMenuPanel/PromoIcon0\n"
                       "wait 0.2\n"),
              0)
        << run.errors() << run.Dump();
    EXPECT_EQ(Count("UTM_ServerRequest_Send"), 1u);
    EXPECT_EQ(Count("UTM_TextureRequest_Send"), 6u);
    EXPECT_EQ(Count("UTM_TextureRequest_Successful"), 6u);
    // A set keeps repeats of one creative from counting twice, so two entries mean at least two
    // different creatives came up.
    std::set<std::string> iconsShown;
    for (const auto& l : Logs())
        if (l.ends_with("_MainMenu_icon")) iconsShown.insert(l);
    EXPECT_GE(iconsShown.size(), 2u) << run.Dump();  // the menu's icons moved on
    const auto opened = run.Events("open");
    ASSERT_EQ(opened.size(), 1u) << run.Dump();
    const std::string address = FieldText(*opened.front(), "address");
    EXPECT_EQ(address.rfind("https://play.google.com/store/apps/details?id=com.example.", 0), 0u) << address;
    EXPECT_NE(address.find("&referrer=utm_source=Vantaro_icon_MainMenu_"), std::string::npos) << address;
    EXPECT_EQ(run.Dump().find("Zz0Yy1Xx2"), std::string::npos);  // the token stays out of the trace
}

TEST_F(CrossPromoFlowTest, ALowMemoryWarningKeepsThePicturesTheMenuStillShows) {
    ASSERT_TRUE(server.running());
    Configure(server.address());
    ASSERT_EQ(run.Play("pref GameStates int 3\n"
                       "until analytics name=UTM_ServerRequest_Successful within 5\n"
                       "until scene name=Menu Scene within 12\n"
                       "wait 2\n"
                       "lowmemory\n"
                       "wait 4\n"),
              0)
        << run.errors() << run.Dump();
    EXPECT_EQ(run.Events("lowmemory").size(), 1u);
    std::vector<std::string> released;
    for (const auto& l : Logs())
        if (l.rfind("Low memory (", 0) == 0) released.push_back(l);
    ASSERT_EQ(released.size(), 1u) << run.Dump();
    // Every loaded creative is still listed for its placements: none is let go.
    EXPECT_NE(released[0].find("released 0 unused picture(s), 0KB; 6 kept"), std::string::npos) << released[0];
}

TEST_F(CrossPromoFlowTest, WithTheServerDownEachFailureIsLoggedAndTheSixthGivesUp) {
    // The address is read while the server runs and used after it stops, so requests go to a place
    // where nothing answers.
    const std::string address = server.address();
    server.Stop();
    Configure(address);
    ASSERT_EQ(run.Play("until analytics name=UTM_ServerRequest_Error within 10\n"), 0) << run.errors() << run.Dump();
    std::size_t retries = 0;
    for (const auto& l : Logs()) retries += l.rfind("Network Connection Error (retry - ", 0) == 0;
    EXPECT_EQ(retries, 6u);
}

TEST_F(CrossPromoFlowTest, OfflineNothingIsAsked) {
    Configure(server.address());
    run.options.offline = true;
    ASSERT_EQ(run.Play("wait 3\n"), 0) << run.errors();
    EXPECT_EQ(Logs(), std::vector<std::string>{"Internet Not Available."});
    EXPECT_EQ(Count("UTM_ServerRequest_Send"), 0u);
    // The server is up here, so its own count of 0 requests shows that the game did not ask, not
    // that asking failed.
    EXPECT_NE(server.Stats().find(R"("api_requests": 0)"), std::string::npos);
}

}  // namespace
}  // namespace sniper::test
