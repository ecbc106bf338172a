# What the operator compiles into the game. The defaults suit the development server on this machine.

set(ZENDRAL_SERVER_HOST 127.0.0.1 CACHE STRING "Host of the game server")
set(ZENDRAL_STAGING_HOST "" CACHE STRING "Host of the staging web API; empty for the game server's")
set(ZENDRAL_REST_PORT 8000 CACHE STRING "Port of the web API")
set(ZENDRAL_SOCKET_PORT 6868 CACHE STRING "Port of the real-time socket")
option(ZENDRAL_STAGING "Use the staging web API" OFF)
set(ZENDRAL_TABLES 3d CACHE STRING "The tables that the lobbies load: 3d or 2d")

set(ZENDRAL_GRAPH_BASE "" CACHE STRING "Address of the social graph, ending in /; empty for the web API's graph/")
set(ZENDRAL_SPEECH_BASE "" CACHE STRING "Address of the speech service, ending in /; empty for the web API's")
set(ZENDRAL_STORE_PAGE https://example.com/zendral CACHE STRING "The game's page in the app store")
set(ZENDRAL_OTHER_GAMES
    "poker|Poker|https://example.com/poker,roulette|Roulette|https://example.com/roulette,blackjack|Blackjack|https://example.com/blackjack"
    CACHE STRING "The maker's other games, as key|title|store page, separated by commas")
set(ZENDRAL_WEB_CLIENT_ID "" CACHE STRING "Web client id of the Google sign-in project")
set(ZENDRAL_REWARDED_AD_UNIT test-rewarded CACHE STRING "Advert unit of the rewarded video")
set(ZENDRAL_INTERSTITIAL_AD_UNIT test-interstitial CACHE STRING "Advert unit of the interstitial")

# Hands the values to one source file, so that changing one rebuilds nothing else.
function(zendral_compile_in_configuration source)
    set(ZENDRAL_VERSION ${PROJECT_VERSION})
    set(ZENDRAL_REST_BASE http://${ZENDRAL_SERVER_HOST}:${ZENDRAL_REST_PORT}/)
    set(ZENDRAL_STAGING_BASE ${ZENDRAL_REST_BASE})
    if(ZENDRAL_STAGING_HOST)
        set(ZENDRAL_STAGING_BASE http://${ZENDRAL_STAGING_HOST}:${ZENDRAL_REST_PORT}/)
    endif()
    if(NOT ZENDRAL_GRAPH_BASE)
        set(ZENDRAL_GRAPH_BASE ${ZENDRAL_REST_BASE}graph/)
    endif()
    if(NOT ZENDRAL_SPEECH_BASE)
        set(ZENDRAL_SPEECH_BASE ${ZENDRAL_REST_BASE})
    endif()

    set(definitions ZENDRAL_SOCKET_PORT=${ZENDRAL_SOCKET_PORT}
        ZENDRAL_STAGING=$<BOOL:${ZENDRAL_STAGING}> ZENDRAL_2D_TABLES=$<STREQUAL:${ZENDRAL_TABLES},2d>)
    foreach(name VERSION SERVER_HOST REST_BASE STAGING_BASE GRAPH_BASE SPEECH_BASE STORE_PAGE OTHER_GAMES
                 WEB_CLIENT_ID REWARDED_AD_UNIT INTERSTITIAL_AD_UNIT)
        list(APPEND definitions "ZENDRAL_${name}=\"${ZENDRAL_${name}}\"")
    endforeach()
    set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS "${definitions}" SKIP_PRECOMPILE_HEADERS ON)
endfunction()
