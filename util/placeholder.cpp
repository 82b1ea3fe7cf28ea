// Temporary translation unit until the helpers land.
