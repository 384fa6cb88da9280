// A new player's day through the real gateway and backend, over the direct call, over HTTP on loopback and
// over HTTPS with a certificate made for the test: dungeons cleared and skipped, a summon, a hero raised, a
// purchase, mail and a quest. The game and the backend are then stopped and started again on the same file,
// and the player finds it all.
#include <gmock/gmock.h>

#include <SQLiteCpp/Database.h>

#include <map>
#include <memory>

#include "net/gateway/daily_requests.h"
#include "net/gateway/dungeon_requests.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/growth_requests.h"
#include "net/gateway/inventory_requests.h"
#include "net/gateway/mail_requests.h"
#include "net/gateway/purchase_requests.h"
#include "net/gateway/summon_requests.h"
#include "net/loopback_server.h"
#include "net/transport_curl.h"

namespace lumenfort {
namespace {

// Plays one scenario once per Road value against a real backend on a database file in a temporary
// folder. Start builds the chain from backend to gateway and Stop takes it down from the other
// end, while folder, clock and world outlive both, so a second Start finds the same file at the
// same moved clock. Run sends a request and pumps client and world until a callback has noted an
// outcome. Progress flattens the gateway's cache into a map, so the state before and after the
// restart can be compared in one check.
enum class Road { kDirect, kHttp, kHttps };

class RestartJourney : public ::testing::TestWithParam<Road> {
 protected:
  void SetUp() override {
    // The skip leaves SetUp before Start, so nothing has been built when TearDown runs.
    if (GetParam() == Road::kHttps && !MakeCertificate()) GTEST_SKIP() << "openssl cannot make a certificate";
    Start();
  }
  void TearDown() override {
    // node_ is still null when SetUp skipped, and Stop would dereference it.
    if (node_) Stop();
  }

  // The name given here must match the file names in Certificate and Key, "world.crt" and
  // "world.key".
  bool MakeCertificate() const { return MakeLoopbackCertificate(folder_.Path(), "world"); }
  std::filesystem::path Certificate() const { return folder_.Path() / "world.crt"; }
  std::filesystem::path Key() const { return folder_.Path() / "world.key"; }

  // The backend on the world's file, the transport of the road, the client and a new gateway.
  void Start() {
    // The backend reads the same clock_ that the test moves by hand, so advancing it moves the day
    // for the backend too.
    backend_ =
        std::make_unique<backend::Backend>(File(), backend::LoadTitle(AssetFolder() / "title"), clock_);
    if (GetParam() == Road::kHttp) {
      server_ = std::make_unique<LoopbackServer>(*backend_);
      // The port is known only once the server exists, so the server is made before the transport.
      transport_ = std::make_unique<CurlTransport>("http://127.0.0.1:" + std::to_string(server_->Port()));
    } else if (GetParam() == Road::kHttps) {
      server_ = std::make_unique<LoopbackServer>(*backend_, Certificate().string(), Key().string());
      // The transport is handed the server's own certificate, since no public authority vouches
      // for one made by the test.
      transport_ = std::make_unique<CurlTransport>("https://127.0.0.1:" + std::to_string(server_->Port()),
                                                   Certificate().string());
    } else {
      // No server on this road: server_ stays null, and the lambda looks up backend_ at each call.
      transport_ = std::make_unique<DirectTransport>(
          [this](const HttpRequest& request) { return backend_->Handle(request); });
    }
    client_ = std::make_unique<BackendClient>(*transport_);
    node_ = &world_.CreateNode("Managers");
    gateway_ = &node_->AddComponent<ServerNetworkManager>(*client_, services_, "lumenfort");
    // The key is the same at each Start, so the login after the restart asks for the same player.
    gateway_->AuthKey = "device-one";
  }
  void Stop() {
    // The gateway was built on *client_, so its node is destroyed and a frame run while the client
    // still exists.
    node_->Destroy();
    world_.RunFrame(0.02f);
    // Each object refers to the one reset after it: client to transport, transport to server,
    // server to backend.
    client_.reset();
    transport_.reset();
    server_.reset();
    backend_.reset();
  }
  std::filesystem::path File() const { return folder_.Path() / "world.db"; }

  // Tests done before waiting, then alternates delivery and frames. The limit is 20 seconds of
  // real time rather than of clock_, because answers over a socket arrive in real time; false
  // means it ran out.
  bool Pump(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      client_->DeliverAnswers();
      world_.RunFrame(0.02f);
    }
    return true;
  }
  // Sends a request with callbacks that note its outcome, and waits for it: true when it succeeded.
  template <typename Send>
  bool Run(Send send) {
    // Shared with both callbacks, so one that fires after Run has timed out still writes to a
    // living object.
    auto outcome = std::make_shared<std::optional<bool>>();
    // A failure sticks: after fail, a later ok keeps false, while a fail after ok turns true into
    // false.
    send([outcome](const auto&...) { *outcome = outcome->value_or(true); },
         [outcome](const auto&...) { *outcome = false; });
    EXPECT_TRUE(Pump([&] { return outcome->has_value(); }));
    return outcome->value_or(false);
  }
  bool Reload() {
    return Run([&](auto ok, auto fail) { gateway_->Stock().GetInventory(false, ok, fail); });
  }

  // Everything the player holds and has done, as comparable texts.
  std::map<std::string, std::string> Progress() const {
    // Reads only the gateway's cache, so the inventory and the quest list must have been loaded
    // first.
    const InventoryModel& inventory = *gateway_->Inventory();
    std::map<std::string, std::string> progress = {
        {"gold", std::to_string(inventory.Gold)},
        {"gems", std::to_string(inventory.Gem)},
        {"feathers", std::to_string(inventory.Feather)},
        {"skip tickets", std::to_string(inventory.SkipTicket.Count)},
        {"summon tokens", std::to_string(inventory.GachaToken)},
        {"ingredients", inventory.OwnedIngredientInfo.ToJson()},
        {"memory pieces", inventory.OwnedMemoryPieceInfo.ToJson()},
        {"stars 1-1", std::to_string(gateway_->User()->GetDungeonStarNormal(1, 1))}};
    // Heroes and quests are keyed by their ids in the same map as the fixed names, so a hero or
    // quest missing after the restart shows up as a missing key.
    for (const CharacterPtr& hero : inventory.PurchasedCharacterList)
      progress[hero->CharacterId] = hero->ToJson();
    for (const DailyQuestModel& quest : gateway_->DailyQuestList())
      progress[quest.QuestId] = quest.QuestProgressInfo.ToJson();
    return progress;
  }

  // Members are destroyed in reverse order, so the folder outlasts the backend that keeps its file
  // there.
  TemporaryFolder folder_;
  ManualClock clock_;
  Random random_{3};
  engine::World world_{clock_, random_};
  TestServices services_;
  std::unique_ptr<backend::Backend> backend_;
  std::unique_ptr<LoopbackServer> server_;
  std::unique_ptr<Transport> transport_;
  std::unique_ptr<BackendClient> client_;
  engine::Node* node_ = nullptr;
  ServerNetworkManager* gateway_ = nullptr;
};

TEST_P(RestartJourney, ANewPlayersDayIsFoundAgainAfterARestart) {
  const auto login = [&] { return Run([&](auto ok, auto fail) { gateway_->SignIn().Login(ok, fail); }); };
  ASSERT_TRUE(login());
  {
    // Gems and gold for the shop and the summons, as if earned elsewhere.
    SQLite::Database raw(File().string(), SQLite::OPEN_READWRITE);
    // UPDATE changes only rows that already exist, hence the login first. The gateway's cache
    // knows nothing of this write until the Reload below.
    raw.exec("UPDATE currencies SET amount = 20000 WHERE code IN ('GE', 'GD')");
    raw.exec("UPDATE read_only_data SET value = '10' WHERE key = 'level'");
  }
  ASSERT_TRUE(Reload());
  DungeonRequests& dungeon = gateway_->Dungeon();
  ASSERT_TRUE(Run([&](auto ok, auto fail) { dungeon.ReportDungeonStart(1, 1, false, false, 1, ok, fail); }));
  // The 3 passed here is what "stars 1-1" must read at the end.
  ASSERT_TRUE(
      Run([&](auto ok, auto fail) { dungeon.ReportDungeonEnd(1, 1, false, true, false, 3, ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) { dungeon.ReportDungeonStart(1, 1, false, true, 1, ok, fail); }));
  ASSERT_TRUE(
      Run([&](auto ok, auto fail) { dungeon.ReportDungeonEndSkipped(1, 1, 1, false, false, ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Summon().Gacha("bundle_gacha_normal_01", ok, fail); }));
  // Copied as text, because the id is needed after reloads that may replace the list.
  const std::string heroId = gateway_->Inventory()->PurchasedCharacterList.front()->CharacterId;
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Purchase().PurchaseNonInAppProduct("bundle_feather_01", GoodsPriceType::GEM, 50, ok, fail);
  }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Purchase().PurchaseNonInAppProduct("exp_potion_small", GoodsPriceType::GOLD, 300, ok, fail);
  }));
  ASSERT_TRUE(Reload());
  // Kept as text, so the later comparison cannot be fooled by a hero object that is changed in
  // place.
  const std::string raw = gateway_->Inventory()->GetPurchasedCharacterInfo(heroId)->ToJson();
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Growth().AutoUsePotion(heroId, ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Growth().AutoUpgradeSkill(heroId, ok, fail); }));
  ASSERT_TRUE(Reload());
  EXPECT_NE(gateway_->Inventory()->GetPurchasedCharacterInfo(heroId)->ToJson(), raw) << "the hero grew";

  // The next day's mail, and a quest done and claimed.
  clock_.Advance(86'400);
  ASSERT_TRUE(Reload());
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Mail().GetUserMailList(ok, fail); }));
  ASSERT_FALSE(gateway_->Post().MailList.empty());
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Mail().RequestAttachedItemAll(ok, fail); }));
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Daily().GetDailyQuestProgress(ok, fail); }));
  ASSERT_FALSE(gateway_->DailyQuestList().empty());
  // A copy, since its id is used again after the restart, when the gateway that held the list is
  // gone.
  const DailyQuestModel quest = gateway_->DailyQuestList().front();
  ASSERT_TRUE(Run([&](auto ok, auto fail) {
    gateway_->Daily().UpdateDailyQuestProgress(quest.QuestId, quest.GoalValue, ok, fail);
  }));
  ASSERT_TRUE(
      Run([&](auto ok, auto fail) { gateway_->Daily().RequestDailyQuestReward(quest.QuestId, ok, fail); }));
  // Loads the backend's own figures, so the snapshot does not rest on sums the gateway made in its
  // cache.
  ASSERT_TRUE(Reload());
  const auto before = Progress();
  EXPECT_EQ(before.at("stars 1-1"), "3");

  Stop();
  Start();
  // No Reload follows this login, so Login itself has to fill the inventory that Progress reads.
  // The quests are fetched separately.
  ASSERT_TRUE(login());
  ASSERT_TRUE(Run([&](auto ok, auto fail) { gateway_->Daily().GetDailyQuestProgress(ok, fail); }));
  EXPECT_EQ(Progress(), before);
  // A timeout would also give false, but Run reports that as a failure of its own, so this passes
  // only on a real refusal.
  EXPECT_FALSE(Run([&](auto ok, auto fail) {
    gateway_->Daily().RequestDailyQuestReward(quest.QuestId, ok, fail);
  })) << "the claimed quest stays claimed";
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, RestartJourney,
                         ::testing::Values(Road::kDirect, Road::kHttp, Road::kHttps), [](const auto& info) {
                           // The text becomes the end of the test's name, where GoogleTest accepts
                           // only letters, digits and underscores.
                           return info.param == Road::kDirect ? "Direct"
                                  : info.param == Road::kHttp ? "Http"
                                                              : "Https";
                         });

}  // namespace
}  // namespace lumenfort
