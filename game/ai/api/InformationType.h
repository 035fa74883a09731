#pragma once
// What the bots know a kind of object to be: bit t of an information record's types and of an AI template's
// types.
namespace quor::gw::ai {

enum InformationType : int {
    ITProduction = 0,
    ITAmmunition = 1,
    ITRepair = 2,
    ITUnit = 3,
    ITAir = 4,
    ITGround = 5,
    ITNaval = 6,
    ITControlpoint = 7,
    ITRadar = 8,
    ITAirfield = 9,
    ITTransportation = 10,
    ITArtillery = 11,
    ITFixed = 12,
    ITCover = 13,
    ITMobile = 14,
    ITEditors = 15,
    ITTopography = 16,
    ITUnmanned = 17,
    ITLowPriority = 18,
    ITStructure = 19,
    ITBiological = 20,
    ITVegetation = 21,
    ITSoldier = 22,
    ITObstructedView = 23,
    ITNoTemperature = 24,
    ITNoRender = 25,
    ITNoChildRender = 26,
    ITScaleRender = 27,
    ITSampling = 28,
    ITTargetTemperature = 29,
};

}  // namespace quor::gw::ai
