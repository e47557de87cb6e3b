# The hostile pictures kept among the fuzz regressions that both builds' start-up runs
# name in the settings file. kept_hostile_picture CASE sets KEPT_PICTURE (a path under the
# regressions folder) and KEPT_EXPECT (refused, or drawn for the bombs a decoder must
# survive); it fails for a case that is not one of them.
kept_hostile_picture() {
  KEPT_EXPECT=refused
  case $1 in
    wmf-pen) KEPT_PICTURE=wmf/refused-pen-65534.wmf ;;
    wmf-slow) KEPT_PICTURE=wmf/slow-to-play-mirrored-window.wmf ;;
    png-huge) KEPT_PICTURE=png/refused-claims-100000x100000.png ;;
    png-ztxt) KEPT_PICTURE=png/ztxt-bomb.png KEPT_EXPECT=drawn ;;
    png-iccp) KEPT_PICTURE=png/iccp-bomb.png KEPT_EXPECT=drawn ;;
    webp-cut) KEPT_PICTURE=webp/truncated.webp ;;
    gif-frames) KEPT_PICTURE=gif/thousands-of-frames.gif KEPT_EXPECT=drawn ;;
    gif-budget) KEPT_PICTURE=gif/refused-frames-beyond-the-budget.gif ;;
    tiff-strips) KEPT_PICTURE=tiff/refused-huge-strip-count.tif ;;
    *) return 1 ;;
  esac
}
