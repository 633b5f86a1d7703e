// Defines a single global int, which is zero at program start.
int vx_game_placeholder;
