// Anchor of the game library, so it links while subsystems are still empty.
namespace korvane {
int gameLibraryAnchor = 0;
}
