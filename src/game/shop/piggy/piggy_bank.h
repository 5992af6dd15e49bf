// The piggy bank's rules. Wins fill it during a cycle of a day; a full one can be bought for two hours more. Buying
// it pays out its rubies and brings a larger one. Its timer follows the local clock.
#pragma once

#include <string>

namespace dravola {

// From this share of its capacity on it can be bought.
inline constexpr int kPiggyBuyPercent = 60;

// Puts a win's share into the bank, and answers it: 0 while the bank is locked or full.
int FeedPiggyBank();

// From 0 to 1.
float PiggyFill();
bool CanBuyPiggy();
// Of the cycle, or of a full bank's last two hours. Negative once they are over.
int PiggySecondsLeft();
// Of the present level, on the price list in force.
std::string PiggyProductId();

// Starts a new cycle with an empty bank if one is due, and ages the timer.
void SettlePiggyCycle();
// The bank is full, and that has yet to be celebrated.
bool IsFullPiggyCelebrationDue();
// True once for each time that the bank has become full.
bool TakeFullPiggyCelebration();

void RegisterPiggyOffers();

}  // namespace dravola
