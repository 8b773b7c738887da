# Bounzel's window as the checks of its Linux and Windows builds see it (sourced, not run): its
# colours and the size of its ball in pixels. Sourcing it again changes nothing.

[ -z "${bounzel_lib_sourced:-}" ] || return 0
bounzel_lib_sourced=1

# The window's background (the design's clSkyBlue) and the ball's red.
readonly bounzel_sky_blue='rgb(166,202,240)'
readonly bounzel_red='rgb(255,0,0)'
# A disc of radius 40 covers about 5000 pixels; the button "Закрыть" (75 x 25) may hide part of
# it.
readonly bounzel_ball_least=2500 bounzel_ball_most=5200
