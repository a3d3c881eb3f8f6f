#pragma once
// The help context of a window, control or menu item: the dynamic property
// "helpContextId" (int, one of ContextIDs' numbers in base/ContextIDs.h) that
// F1 looks for, from the widget up through its parents.
inline constexpr const char* kHelpContextProperty = "helpContextId";
