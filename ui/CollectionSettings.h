#pragma once
// The collection window's setting, kept between runs with QSettings: whether
// rotated and reflected copies of a stored square count as the same square
// when saving and importing. Off until the user ticks it.
namespace collectionSettings {

bool copiesUpToSymmetry();
void setCopiesUpToSymmetry(bool on);

}  // namespace collectionSettings
