# The command lines on which two builds of kelvora-solve are compared (sourced, not run; by
# solver_comparison.sh): the cases, the input files they read, and the one edit the help needs
# before it is compared.

# The input files of the CSV cases, written into the current folder.
write_solve_inputs() {
    printf 'AB,BC,AC,Alpha,Method\n3,4,5,,\n7.5,,10,60,\n1,1,5,,\n3,x,5,,\n' >triangles.csv
    printf 'AX,AY,BX,BY,CX,CY\n0,0,4.5,0,0,3\n1e4000,0,0,0,0,1\n' >points.csv
}

# Each case: the arguments (split by the shell as a typed line, in a Russian locale: decimal
# commas), then the files it writes; no other file may appear on either side.
solve_cases=(
    "AB=3 BC=4 AC=5|"
    "--radians AB=7,5 AC=10 Alpha=1,0471975511965976|"
    "--list AB=4 AC=3 Alpha=90 A=0;0 B=4;0 C=0;3|"
    "--method 3 --rtf report.rtf A=0;0 B=4,5;0 C=0;3|report.rtf"
    "--rtf report.rtf AB=1 BC=1 AC=5|"
    "--csv triangles.csv solved.csv|solved.csv"
    "--csv points.csv solved.csv|solved.csv"
    "AB=3 BC=x AC=5|"
    "Alpha=200 Beta=10 AB=1|"
    "--method 2 AB=3|"
    "--bogus|"
    "--version|"
    "--help|"
)

# The two solves of the engine's fingerprint that are degenerate only up to rounding, where the
# last bits decide between a solution and a failure: angles whose third angle is 2^-62 on x87
# and exactly 0 on binary128, and collinear points whose Heron product rounds below 0 on x87 and
# above it on binary128.
degenerate_solve_cases=(
    "Alpha=127,5 Beta=52,5 AB=7,5|"
    "A=2;-1 B=-1,75;-1,75 C=-0,5;-1,5|"
)

# same_usage_name FILE: the help's usage line names the command as it was started, a path that
# differs between the builds; it is replaced by the command's name.
same_usage_name() {
    sed -i '1s/^\(Использование: \)[^ ]*/\1kelvora-solve/' "$1"
}
