#pragma once
// How much a bot wants a vehicle, gun position or seat: the fighting power it would bring against the
// enemies around, how fast it moves and how intact it is, lowered while a player has a claim on it. With
// exclude set, the current position counts as left and an occupied candidate is worthless unless a lock of
// another team holds it. The strength vector has one entry per battle strength, however many there are.
namespace quor::gw::ai {

class Bot;
class Information;

float calculateVehicleUrgency(Bot* bot, Information* candidate, const float* enemyStrengths, const float* enemyTypes,
    bool exclude, Information* current, float fireWeight, float moveWeight, int side);

}  // namespace quor::gw::ai
