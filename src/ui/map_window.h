#pragma once
// The map window: a small picture of the whole park that follows the view's rotation; a click
// moves the main view there.

// Opens the map window, or brings the open one to the front; nothing opens without room for its
// picture.
void MapWindowOpen();
