#pragma once
// The sounds of price alarms, strategy signals and news alarms. A sound is
// named in alarm and signal settings, which can come in layout and strategy
// files from other people, so a name is only ever played as audio or opened
// as a web page:
// - "Compra" (exactly) is the default buy sound, a short wave file the program
//   writes into its folder, Sons/compra.wav, when it is missing;
// - an audio file plays without waiting: ".wav" (any case), and ".ogg",
//   ".oga", ".flac" and ".mp3" when the player found reads them; a relative
//   name is taken in the program folder;
// - an http(s) address opens in the browser;
// - anything else (a document, a program, a script, a desktop entry) is not
//   opened.
// The player is the first of pw-play, paplay and aplay found on the PATH, or
// the program named by $QUORVEX_TOCADOR, which gets the file as its only
// argument.
#include "common/consulta_grafico.h"

#include <string>
#include <string_view>

namespace qv {

enum class ResultadoSom {
  Nada,               // no name, a file that is missing, no player, or a page held back
  Tocado,             // the player was started
  AbertoNoNavegador,  // the address went to the browser
  Recusado,           // a name that is neither audio nor a web address
};

struct SomTocado {
  ResultadoSom resultado = ResultadoSom::Nada;
  std::string aviso;  // for Recusado, the text to show the user; empty otherwise
};

// Plays or opens the named sound; never waits for it and never shows a
// window. Web addresses are held back (Nada) while an auxiliary pane of chart
// window 1 (`janela1`) on screen shows a study of the signal product (its
// pane study text begins with ". Varelux"), whose own alerts would otherwise
// open pages.
SomTocado TocaSom(std::string_view nome, GraficoConsultado& janela1);

// The default buy sound's path, written first when it is missing; empty when
// it cannot be written.
std::string CaminhoSomCompra();

// The default buy sound's bytes: a PCM wave file of two short rising tones.
std::string GeraWavCompra();

}  // namespace qv
