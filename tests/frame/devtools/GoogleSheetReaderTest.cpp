/*
 * Points the sheet reader at a scripted local HTTP server, or at a CSV file in the test's data
 * directory, and compares everything it logs with the expected lines. A reader sends its request
 * on its first frame and logs when the reply arrives, so the tests pump frames before they look.
 * The file reading is called directly and needs no frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/devtools/GoogleSheetReader.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "scenes/dev/DevScenes.h"
#include "tests/platform/net/ScriptedHttpServer.h"
#include "tests/support/CaseNames.h"
#include "tests/support/NetworkTest.h"

namespace {

using Lines = std::vector<std::string>;
using net_test::ScriptedHttpServer;

class SheetReader : public testing_support::NetworkTest {
 protected:
  Lines LoggedLines() const {
    Lines lines;
    for (const auto& line : logLines()) lines.push_back(line.text);
    return lines;
  }

  // A reader of address; its first frame starts the request.
  GoogleSheetReader* ReaderOf(const std::string& address) {
    auto* reader = engine::GameObject::Create("GoogleSheetReader")->AddComponent<GoogleSheetReader>();
    reader->m_publicLinkGoogleSheet = address;
    return reader;
  }

  // Frames until `count` lines are logged, then a few more, so a line too many would show.
  void PumpUntilLogged(std::size_t count) {
    // A timeout is recorded without ending the test, so the comparison that follows still shows
    // which lines did arrive.
    EXPECT_TRUE(PumpUntil([&] { return logLines().size() >= count; }));
    RunFor(0.25);
  }

  static std::string AddressOf(const ScriptedHttpServer& server) {
    return "http://127.0.0.1:" + std::to_string(server.port()) + "/sheet/export?format=csv";
  }
};

struct SheetCase {
  const char* name;
  ScriptedHttpServer::Reply reply;
  // Serves twice: its size is the number of lines to wait for, and its content must equal the log
  // exactly.
  Lines logged;
};
QV_PRINT_CASE(SheetCase, c.name)

class ThreadedSheetReplies : public SheetReader, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(ThreadedSheetReplies, LogsEachRowsNameAndValueOrTheFailure) {
  ScriptedHttpServer server({GetParam().reply});
  ReaderOf(AddressOf(server));
  PumpUntilLogged(GetParam().logged.size());
  EXPECT_EQ(LoggedLines(), GetParam().logged);
  // One request per reader: neither a failed status nor an odd body may cause a second one. The
  // query must also reach the server unchanged.
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].method, "GET");
  EXPECT_EQ(server.requests()[0].target, "/sheet/export?format=csv");
}

// In "1,000",x the comma inside the quotes splits too, giving 1 and 000 once the quotes are gone,
// and x is a third field that is ignored. A lone comma makes two empty fields and logs " = ",
// while Header has no second field and is skipped. On a failed status only the status is logged,
// even if the body holds a row such as Gold,1.
INSTANTIATE_TEST_SUITE_P(
    Replies, ThreadedSheetReplies,
    ::testing::Values(SheetCase{"RowsByLine",
                                {200, "Gold,100\nGems,5,spare\nStamina,50"},
                                {"Gold = 100", "Gems = 5", "Stamina = 50"}},
                      // Quotes go from the first two fields only; a quoted comma still splits.
                      SheetCase{"Quotes",
                                {200, "\"Token Price\",\"250\",\"a \"\"note\"\"\"\n\"1,000\",x"},
                                {"Token Price = 250", "1 = 000"}},
                      // A row without a value, blank lines and the text's end say nothing.
                      SheetCase{"ShortLines", {200, "Header\n\nA,1\n,\n"}, {"A = 1", " = "}},
                      SheetCase{"NotFound", {404, "gone"}, {"HTTP 404 Not Found"}},
                      SheetCase{"ServerError", {500, "Gold,1"}, {"HTTP 500 Internal Server Error"}}),
    testing_support::CaseName());

TEST_F(SheetReader, AnUnansweredRequestLogsItsErrorText) {
  ScriptedHttpServer server(std::vector<ScriptedHttpServer::Reply>{{200, "", true}});
  ReaderOf(AddressOf(server));
  PumpUntilLogged(1);
  ASSERT_EQ(LoggedLines().size(), 1u);
  // The wording of a connection error is left open; it only has to be non-empty and must not look
  // like a row, which would contain " = ".
  EXPECT_NE(LoggedLines()[0], "");
  EXPECT_EQ(LoggedLines()[0].find(" = "), std::string::npos);
}

TEST_F(SheetReader, AnAddressThatIsNoWebAddressIsLoggedAsTheFailure) {
  ReaderOf("ftp://127.0.0.1/sheet.csv");
  PumpUntilLogged(1);
  EXPECT_EQ(LoggedLines(), Lines{"not an http or https address"});
}

TEST_F(SheetReader, NoAddressLogsOneLineAndAsksNothing) {
  ReaderOf("");
  // A full second of frames gives an unwanted request or second line time to show up.
  RunFor(1);
  EXPECT_EQ(LoggedLines(),
            Lines{"GoogleSheetReader: no sheet address (local setting dev_google_sheet_address)"});
}

TEST_F(SheetReader, TheDevelopmentSceneReadsTheAddressFromTheLocalSetting) {
  ScriptedHttpServer server(std::vector<ScriptedHttpServer::Reply>{{200, "Gold,7"}});
  // The setting must be stored before the scene loads, since the scene's reader gets its address
  // from there.
  engine::PlayerPrefs::SetString(GoogleSheetReader::kAddressSetting, AddressOf(server));
  scenes::dev::RegisterDevScenes(engine());
  engine().LoadScene(scenes::dev::kGoogleSheetReader);
  PumpUntilLogged(1);
  EXPECT_EQ(LoggedLines(), Lines{"Gold = 7"});
}

TEST_F(SheetReader, ThreadedADestroyedReaderLogsNothingOfItsRequest) {
  ScriptedHttpServer server(std::vector<ScriptedHttpServer::Reply>{{200, "Gold,7"}});
  GoogleSheetReader* reader = ReaderOf(AddressOf(server));
  // Without this frame the reader would be destroyed before it had asked for anything, and the
  // test would prove nothing.
  Step();  // the request is on its way
  engine::Destroy(reader->gameObject());
  // Whatever the answer, it finds no reader to log it.
  PumpUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(LoggedLines(), Lines{});
}

class TokenCsv : public SheetReader {
 protected:
  TokenCsv() {
    engine::Application::SetPersistentDataPath(dataDir());
    // Never started: the file is read on demand only.
    auto* go = engine::GameObject::Create("Reader");
    // Must come before the component is added. An active reader would start on a frame and log its
    // missing address among the lines compared here.
    go->SetActive(false);
    reader_ = go->AddComponent<GoogleSheetReader>();
  }
  void WriteCsv(const std::string& text) {
    std::filesystem::create_directories(dataDir() / "Resources");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the reader opens the file.
    std::ofstream(dataDir() / "Resources" / GoogleSheetReader::kTokenBalancingFile) << text;
  }
  GoogleSheetReader* reader_;
};

TEST_F(TokenCsv, ReadsRowsUpToTheFirstEmptyLine) {
  // Solo has no value and is skipped, but the empty line ends the reading, so After is not logged.
  // The downloaded sheet differs here: its blank lines are passed over.
  WriteCsv("Gold,1\n\"Gems\",\"2\"\nSolo\n\nAfter,3\n");
  reader_->ReadCSVFileInResources();
  EXPECT_EQ(LoggedLines(), (Lines{"Gold = 1", "Gems = 2"}));
}

TEST_F(TokenCsv, AMissingFileIsOneLogLine) {
  reader_->ReadCSVFileInResources();
  const std::string file = (dataDir() / "Resources" / GoogleSheetReader::kTokenBalancingFile).string();
  EXPECT_EQ(LoggedLines(), Lines{"GoogleSheetReader: cannot read " + file});
}

}  // namespace
