#pragma once
// The host window alerts are shown over: the main window's, null when there is none (always in the server).
void* AlertHostWindow();
