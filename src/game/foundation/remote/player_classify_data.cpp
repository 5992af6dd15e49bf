/*
 * Turns the player class record and the holiday calendar into plain structs, filling gaps with
 * defaults. Parse reads a calendar whose dates hold as given; ParseRecurring starts from the same
 * result and adds to each slot the rule by which its dates move. EventSetting::Window later uses
 * that rule to pick the season for a given moment.
 */
#include "game/foundation/remote/player_classify_data.h"

#include "game/foundation/remote/record_reading.h"
#include "game/foundation/tool_helper.h"

namespace dravola {
namespace {

AdsSetting ParsePlacement(const Field& json) {
  // A default-built setting supplies the fallbacks, so the numbers stand only in the struct's
  // declaration.
  const AdsSetting usual;
  return {json["adsName"].Or(usual.adsName), json["adsQuota"].Or(usual.adsQuota),
          json["adsCooldown"].Or(usual.adsCooldown)};
}

AdsFullCondition ParseInterstitialRules(const Field& json) {
  return {json["Chap"].Or(0),      json["Level"].Or(0),    json["PauseCount"].Or(0),
          json["FailCount"].Or(0), json["WinCount"].Or(0), json["TimeCheck"].Or(0)};
}

Field ForClass(const Field& list, std::size_t advertClass) {
  // The failure is put on the list, not on the absent entry. With four entries, the lookup for
  // index 4 ends here; entries past the fifth are not read.
  if (!list[advertClass].Exists()) list.Fail("expected an entry for each of the five advert classes");
  return list[advertClass];
}

EventSetting ParseHoliday(const Field& json) {
  const EventSetting usual;
  return {json["eventPack"].Or(usual.eventPack), json["timeStart"].Or(""), json["timeEnd"].Or(""),
          json["chapter"].Or(usual.chapter), json["level"].Or(usual.level)};
}

}  // namespace

PlayerClassifyData PlayerClassifyData::Parse(const Field& json) {
  PlayerClassifyData data;
  data.moneyThreshold = json["moneyThreshold"].Or(data.moneyThreshold);
  // A record without this key keeps 15 and 35. Once the key is present, both numbers are required.
  if (const Field keys = json["keyThresholds"]; keys.Exists())
    data.keyThresholds = {keys[0].As<int>(), keys[1].As<int>()};
  // The index is the advert class, so the two lists must be in the same order: entry i of each
  // describes the same class.
  for (std::size_t i = 0; i < kAdvertClasses; ++i) {
    data.adsSettingsCollection[i] = {
        ReadList(ForClass(json["adsSettingsCollection"], i)["adsSettings"], ParsePlacement)};
    data.adsFullConditions[i] = ParseInterstitialRules(ForClass(json["adsFullConditions"], i));
  }
  return data;
}

EventData EventData::Parse(const Field& json) {
  const auto slot = [&json](const char* key) { return ParseHoliday(json[key]); };
  return {.valentine = slot("valentine"),
          .womenday = slot("womenday"),
          .easterday = slot("easterday"),
          .earthday = slot("earthday"),
          .motherday = slot("motherday"),
          .fatherday = slot("fatherday"),
          .usday = slot("usday"),
          .lammasday = slot("lammasday"),
          .cheeseburgerday = slot("cheeseburgerday"),
          .internationalchefday = slot("internationalchefday"),
          .halloweenday = slot("halloweenday"),
          .singleday = slot("singleday"),
          .thanksgivingday = slot("thanksgivingday"),
          .blackfriday = slot("blackfriday")};
}

DateWindow EventSetting::Window(DateTime now) const {
  // The texts are converted on each call. A SameDate window of 10 to 14 February, asked about in
  // March 2025, is answered with the dates of 2026, because the 2025 season has ended.
  const DateWindow given{ToolHelper::ToDateTime(timeStart), ToolHelper::ToDateTime(timeEnd)};
  return recurrence ? SeasonOf(given, *recurrence, now) : given;
}

EventData EventData::ParseRecurring(const Field& json) {
  // Parse leaves every recurrence unset. A slot that gets no rule below would apply only in the
  // year its dates name.
  EventData data = Parse(json);
  // Most holidays keep their day. For those that move, the window keeps its place around the day itself: it is
  // computed for each year, not made wide enough for all of them.
  for (EventSetting* slot : {&data.valentine, &data.womenday, &data.earthday, &data.usday, &data.lammasday,
                             &data.cheeseburgerday, &data.internationalchefday, &data.halloweenday, &data.singleday}) {
    slot->recurrence = DateRule::SameDate;
  }
  data.easterday.recurrence = DateRule::Easter;
  data.motherday.recurrence = DateRule::SecondSundayOfMay;
  data.fatherday.recurrence = DateRule::ThirdSundayOfJune;
  // Black Friday is the day after Thanksgiving, and moves with it.
  data.thanksgivingday.recurrence = DateRule::FourthThursdayOfNovember;
  // The fourth Friday would not do: in November 2024, which began on a Friday, that was the 22nd,
  // while Thanksgiving was the 28th and Black Friday the 29th.
  data.blackfriday.recurrence = DateRule::FourthThursdayOfNovember;
  return data;
}

}  // namespace dravola
