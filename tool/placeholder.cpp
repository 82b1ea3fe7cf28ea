// Temporary translation unit until the tool's sources land.
