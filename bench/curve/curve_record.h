#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumenfort::curve {

// A normal floor in campaign order: dungeon 1 floor 1 is 1, dungeon 2 floor 1 is 16.
struct FloorPlace {
  int dungeon = 0;
  int floor = 0;
};
int CampaignNumber(FloorPlace place);
FloorPlace PlaceOfNumber(int number);
std::string FloorText(int number);

// Where a day of play ended.
struct DayRow {
  int day = 0;
  int level = 0;
  int highestFloor = 0;  // campaign number of the highest normal floor cleared
  int power = 0;         // of the dungeon team
  int heroes = 0;
  long long gold = 0;
  long long gems = 0;
  int feathers = 0;
  int skipTickets = 0;
  int potions = 0;  // of every size
  int towerFloor = 0;
  int won = 0;  // battles of the day
  int lost = 0;
};

// Something the player needed and did not have, and where it could have come from: a reachable source
// is one that the player has already opened; none means that nothing the player can reach gives it.
struct Lack {
  int day = 0;
  std::string what;
  std::optional<std::string> source;
};

// A loop of the player's day that went nowhere and was left: what it was doing, and on which day.
struct Stall {
  int day = 0;
  std::string what;
};

// Everything the curve is judged by.
struct Curve {
  std::vector<DayRow> days;
  std::vector<int> firstTries;        // campaign floors, in order, won on their first try
  std::optional<int> firstLossFloor;  // the campaign floor of the first battle lost
  std::vector<Lack> lacks;
  std::vector<Stall> stalls;
};

// One goal of the curve, with whether the run met it and what it saw.
struct Milestone {
  std::string name;
  bool met = false;
  bool due = true;  // false while the run was too short to tell
  std::string seen;
};

// The goals: the first five floors won at once, the first loss within the first two dungeons, level 15
// within three days and 40 within thirty, the last floor cleared within ninety, and no need without a
// source.
std::vector<Milestone> JudgeCurve(const Curve& curve);

// The table of days, a line at a time as the days are played, then the needs and the goals.
std::string CurveHeader();
std::string DayLine(const DayRow& row);
std::string CurveSummary(const Curve& curve);

}  // namespace lumenfort::curve
