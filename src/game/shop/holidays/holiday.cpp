/*
 * Decides when a holiday opens, what it sells and what a purchase contains. Dates and switches
 * come from the remote event data, while the shown flag, the season, the period's end and the
 * bought tiers are kept in the settings. A holiday that IsDue is started by Begin, after which
 * IsOnSale can hold and RollPeriod keeps its 48-hour periods going. RegisterHolidayOffers ties
 * each tier's product to its contents and to the key that marks it as bought.
 */
#include "game/shop/holidays/holiday.h"

#include "engine/core/log.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/player/player_classify_controller.h"
#include "game/foundation/record/time_stamp.h"
#include "game/foundation/tool_helper.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/packs.h"
#include "game/shop/store/products.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr float kPeriodSeconds = 172800;

// clang-format off
constexpr std::array<Holiday, 14> kHolidays{{
    {"wd",  "WomenDay",              &EventData::womenday,             UIType::WomenDayPackPanel,              1, Color::Rgb(0xd3a6f5), Color::Rgb(0xf0508c)},
    {"ed",  "EasterDay",             &EventData::easterday,            UIType::EasterDayPackPanel,             5, Color::Rgb(0xc4ec86), Color::Rgb(0xb48af0)},
    {"etd", "EarthDay",              &EventData::earthday,             UIType::EarthDayPackPanel,              1, Color::Rgb(0x62cf9a), Color::Rgb(0x3f93e8)},
    {"fd",  "FatherDay",             &EventData::fatherday,            UIType::FatherDayPackPanel,             9, Color::Rgb(0x6f9fd8), Color::Rgb(0xf59332)},
    {"md",  "MotherDay",             &EventData::motherday,            UIType::MotherDayPackPanel,             5, Color::Rgb(0xffc2b4), Color::Rgb(0x3cc0b4)},
    {"usd", "UsDay",                 &EventData::usday,                UIType::UsDayPackPanel,                 1, Color::Rgb(0x4468c8), Color::Rgb(0xf04a44)},
    {"lmd", "LammasDay",             &EventData::lammasday,            UIType::LammasDayPackPanel,             5, Color::Rgb(0xf5d070), Color::Rgb(0x7fae3a)},
    {"cbd", "CheeseBurgerDay",       &EventData::cheeseburgerday,      UIType::CheeseburgerDayPackPanel,       9, Color::Rgb(0xffc233), Color::Rgb(0xe8402f)},
    {"icd", "InternationalChefsDay", &EventData::internationalchefday, UIType::InternationalChefsDayPackPanel, 1, Color::Rgb(0x8fdcdc), Color::Rgb(0xe85a4a)},
    {"hld", "HalloweenDay",          &EventData::halloweenday,         UIType::HalloweenDayPackPanel,          5, Color::Rgb(0x7448b0), Color::Rgb(0xff8a1e)},
    {"sd",  "SingleDay",             &EventData::singleday,            UIType::SingleDayPackPanel,             9, Color::Rgb(0xff8a70), Color::Rgb(0x8a5ad8)},
    {"tgd", "ThanksGivingDay",       &EventData::thanksgivingday,      UIType::ThanksGivingDayPackPanel,       1, Color::Rgb(0xe0904a), Color::Rgb(0xb8402e)},
    {"bfd", "BlackFriDay",           &EventData::blackfriday,          UIType::BlackFriDayPackPanel,           9, Color::Rgb(0x474258), Color::Rgb(0xffb822)},
    {"vd",  "ValentineDay",          &EventData::valentine,            UIType::ValentineDayPackPanel,          5, Color::Rgb(0xff9cbc), Color::Rgb(0xe8305a)},
}};
// clang-format on

const EventSetting& SettingOf(const Holiday& holiday) {
  // Looked up through the member pointer on each call, so the rules follow the event data as it
  // stands now.
  return PlayerClassifyController::Instance().eventData.*holiday.slot;
}

std::string ShownKey(const Holiday& holiday) { return std::string("HasShow") + holiday.name; }
// The year in which the season began that the shown flag belongs to.
std::string SeasonKey(const Holiday& holiday) { return std::string(holiday.code) + "_season"; }

int SeasonNow(const Holiday& holiday) {
  // Taken from the start of the window, so a window that runs over New Year still counts as one
  // season.
  return SettingOf(holiday).Window(DeviceClock::Instance().LocalNow()).start.Year();
}

// The product's id doubles as the settings key of its purchase: RegisterHolidayOffers names it as
// the bought key, and Begin deletes it for a new season.
bool IsBought(const Holiday& holiday, int tier) { return Settings::Instance().GetInt(holiday.PackId(tier)) == 1; }
// Rows are numbered apart from the holidays: those with the same firstPackNum share contents,
// though each sells products of its own. A first number of 5 uses rows 5 to 8.
std::string RowId(int packNum) { return ProductId("es" + std::to_string(packNum)); }

// Nothing when the row is missing or short.
std::optional<Reward> ReadRow(const Packs& table, int packNum) {
  const Pack* row = table.GetPackById(RowId(packNum));
  // Both lists must reach seven, so the shorter one decides: 8 ids with 6 amounts make the row
  // unusable.
  if (row == nullptr || std::min(row->itemIds.size(), row->itemAmounts.size()) < Holiday::kBoosters)
    return std::nullopt;
  // Works on a copy, so cutting the ids down to the first seven leaves the table as it was.
  Pack shown = *row;
  shown.itemIds.resize(Holiday::kBoosters);
  return shown.Contents();
}

// What has been paid for must be given, even if the remote table has lost its row since.
Reward ContentsOfRow(int packNum) {
  // Falls back to the built-in table for a short row as well as for a missing one, because ReadRow
  // answers nothing for both.
  return ReadRow(IAPPackHelper::Table(), packNum).value_or(Packs::BuiltIn().GetPackContents(RowId(packNum)));
}

}  // namespace

bool Holiday::CanDisplayPack() const {
  const DateTime now = DeviceClock::Instance().LocalNow();
  return SettingOf(*this).Window(now).Holds(now);
}

bool Holiday::IsDue() const {
  const EventSetting& setting = SettingOf(*this);
  // HasShown makes this false once Begin has run, so a holiday does not introduce itself twice in
  // a season.
  return setting.eventPack && !HasShown() && CanDisplayPack() &&
         DataController::Instance().GetLevelState(setting.chapter, setting.level) > 0;
}

void Holiday::Begin() const {
  Settings& settings = Settings::Instance();
  if (SettingOf(*this).recurrence) {
    const int season = SeasonNow(*this);
    // Must be compared before the new season is stored. Bought tiers are forgotten only when the
    // season changes, so calling this again within one season does not put them back on sale.
    if (settings.GetInt(SeasonKey(*this)) != season) {
      for (int tier = 1; tier <= kTiers; ++tier) settings.DeleteKey(PackId(tier));
    }
    settings.SetInt(SeasonKey(*this), season);
  }
  // Counts from the moment of opening, not from the holiday's first day: begun at 15:00, the first
  // period ends at 15:00 two days later.
  settings.SetFloat(PeriodKey(), StoredStamp(LocalStamp() + kPeriodSeconds));
  settings.SetInt(ShownKey(*this), 1);
}

bool Holiday::HasShown() const {
  const Settings& settings = Settings::Instance();
  // Without a recurrence the flag alone decides, and it holds for good. With one, a flag left from
  // last year fails the season test below.
  if (settings.GetInt(ShownKey(*this)) != 1) return false;
  return !SettingOf(*this).recurrence || settings.GetInt(SeasonKey(*this)) == SeasonNow(*this);
}

bool Holiday::IsOnSale() const {
  // HasShown is required too, so a holiday within its dates sells nothing until it has introduced
  // itself.
  return SettingOf(*this).eventPack && HasShown() && CanDisplayPack() && !TiersOnOffer().empty();
}

double Holiday::RollPeriod() const {
  Settings& settings = Settings::Instance();
  // Takes one step per call. An end 10 hours ago becomes 38 hours ahead, but one 60 hours ago
  // becomes 12 hours ago, which is still over, so the caller has to compare the answer with the
  // present.
  if (const float end = settings.GetFloat(PeriodKey()); LocalStamp() >= end) {
    settings.SetFloat(PeriodKey(), end + kPeriodSeconds);
  }
  return settings.GetFloat(PeriodKey());
}

// Tier 2 of the code "wd" gives "wd2", which ProductId then turns into the full id. Stored
// purchases hang on this, so changing a code loses them.
std::string Holiday::PackId(int tier) const { return ProductId(code + std::to_string(tier)); }

std::vector<int> Holiday::TiersOnOffer() const {
  // One copy serves the whole search, so both places are judged by the same table.
  const Packs table = IAPPackHelper::Table();
  std::vector<int> tiers;
  for (const int place : {1, 2}) {
    // The first usable tier of each pair wins. With tier 1 bought the answer is 3 and 2; with 1
    // and 3 bought, only 2 or 4 can remain. An unusable row lets its partner step in early.
    for (const int tier : {place, place + 2}) {
      if (IsBought(*this, tier)) continue;
      if (ReadRow(table, PackNum(tier))) {
        tiers.push_back(tier);
        break;
      }
      log::Warning("Not offering {}: the row {} is missing or short", PackId(tier), RowId(PackNum(tier)));
    }
  }
  return tiers;
}

// The table is static, so the span, and references to its holidays, stay valid for the whole run.
std::span<const Holiday> Holidays() { return kHolidays; }

void RegisterHolidayOffers() {
  // Registers all tiers whatever the date or the switches, so a purchase can still be matched to
  // its contents once the holiday is over.
  for (const Holiday& holiday : kHolidays) {
    for (int tier = 1; tier <= Holiday::kTiers; ++tier) {
      const int packNum = holiday.PackNum(tier);
      // Holding the holiday by reference is sound because it lives in the static table; `packNum`
      // is a local and has to be copied.
      const auto report = [&holiday, packNum](const Reward& contents) {
        FirebaseTrackings::Instance().LogEventEarnRuby(contents.rubies, "buy_IAP");
        FirebaseTrackings::Instance().LogEventYearBuySuccess(fmt::format("{}_{}", holiday.name, packNum));
      };
      // The contents are a function, so the row is read when they are asked for rather than at
      // registration, and a remote table that arrives later still counts.
      Offers::Instance().Register(holiday.PackId(tier), {.contents = [packNum] { return ContentsOfRow(packNum); },
                                                         .boughtKeys = {holiday.PackId(tier)},
                                                         .report = report});
    }
  }
}

}  // namespace dravola
