#include "platform/GroupBox.h"

#include "moc_GroupBox.cpp"
