#pragma once
// The game's event pump: one host event at a time, with key events made from modifier changes and mouse
// moves made from the mouse position, the events that are the shell's business handled here, and the rest
// turned into Win32 messages. Main thread only.
#include "platform/mac/WinUser.h"

namespace tarvos::host {
class EventSource;
}

namespace PSL {

// Switches of the fetch, all on at start (PeekMessageA narrows them for one call). The update check gives an
// update event while a window's update region (set by the window system's expose and resize) is pending.
extern bool mGenerateModifierKeyEvents;
extern bool mGenerateUpdateEvents;
extern bool mGenerateMouseMovedEvents;
extern std::uint16_t mEventMask;
// True while the application is in the background.
extern bool mAppSuspended;
// The Mac part of the last message PeekMessageA removed, and the time of the last message taken straight
// from an event.
extern EventRecord mCurrentEvent;
extern DWORD mLastMessageTime;

// Events come from this source from now on; what the pump remembered of the last one (modifiers, mouse,
// clicks, the keyboard layout) is forgotten.
void InstallEventSource(tarvos::host::EventSource* source);

// One event; true when there is one. A typed character is Windows-1252 from here on.
bool GetMacOSEvent(EventRecord* event);
// True when the shell consumed the event.
bool HandleMacOSEvent(EventRecord* event);
void SuspendApp();
void ResumeApp();
// The quit request of the 'quit' event: posts the quit message.
void DoQuit();
// The pump's memory of the last event source, cleared.
void ResetEventMemory();

}  // namespace PSL

void EventToMessage(const EventRecord* event, MSG* msg);
// The clicks' memory, cleared.
void ResetClickMemory();
