# Sourced by the benchmark scripts before they do anything: "--help" (or "-h") prints the
# script's leading comment and ends with status 0; any other first argument that begins with "-"
# is refused with one line and status 2, so that a mistyped option is never taken for a folder.
script_args() {
    local me
    me=$(basename "$0")
    case "${1:-}" in
        -h|--help)
            awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
            exit 0 ;;
        -?*)
            echo "$me: unknown option '$1' (see '$me --help')" >&2
            exit 2 ;;
    esac
}
