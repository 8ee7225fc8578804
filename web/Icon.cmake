# cmake -DFISH=<fish sprite> -DOUT=<icon.svg> -P Icon.cmake: the game's icon, the first fish on deep water,
# drawn from the fish's own sprite so the icon follows the art.
file(READ "${FISH}" fish)
string(REGEX REPLACE "<svg[^>]*>" "<svg x=\"48\" y=\"136\" width=\"416\" height=\"208\" viewBox=\"0 0 256 128\">" fish "${fish}")
file(WRITE "${OUT}" "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">
<defs><linearGradient id=\"sea\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">
<stop offset=\"0%\" stop-color=\"#1C5A8C\"/><stop offset=\"100%\" stop-color=\"#0B2A4A\"/></linearGradient></defs>
<rect width=\"512\" height=\"512\" rx=\"96\" fill=\"url(#sea)\"/>
${fish}</svg>
")
