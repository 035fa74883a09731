#pragma once
// The base of a record's typed views: one aspect of the object (physical, cover, mobile, unit, armament,
// control info), shaped for the kind of record that owns it.
namespace quor::gw::ai {

class Information;

// The view types, as indexes of a record's view slots and bits of its view mask.
enum InformationPlugInType : int {
    IPTPhysical = 0,
    IPTCover = 1,
    IPTMobile = 2,
    IPTUnit = 3,
    IPTArmament = 4,
    IPTControlInfo = 5,
    IPTCount = 6,
};

class InformationPlugIn {
public:
    explicit InformationPlugIn(Information* information) : mInformation(information) {}
    virtual ~InformationPlugIn() = default;
    InformationPlugIn(const InformationPlugIn&) = delete;
    InformationPlugIn& operator=(const InformationPlugIn&) = delete;

    virtual int getType() const = 0;
    // A refresh at the AI clock's game time, or at the given one.
    virtual void setTime();
    virtual void setTime(float) {}

    Information* getInformation() const { return mInformation; }

protected:
    Information* mInformation;
};

// The AI clock's game time; 0 while the AI has no clock.
float aiGameTime();
// The AI's S-curve, with NaN taken as 0.
float sCurve(float x);

}  // namespace quor::gw::ai
