/*
 * Builds the regional time text and the path of a robot log, creating the day folder on the way.
 * Writing the file is left to the caller.
 */
#include "ordens/log_robo.h"

#include <filesystem>

#include "platform/caminhos.h"
#include "platform/numeros.h"

namespace qv {

namespace {

// A piece of outside text inside a file name: no folder separators, no "..".
std::string ParteDeNome(std::string_view texto) {
  std::string r;
  for (char c : texto) r += (c == '/' || c == '\\' || c == '\0') ? '-' : c;
  // Separators are already replaced, so "../x" arrives as "..-x" and ends as "--x". Each pass
  // shortens the text by one, so the loop ends.
  for (size_t p; (p = r.find("..")) != std::string::npos;) r.replace(p, 2, "-");
  return r;
}

}  // namespace

std::string DataHoraRegional(const DataHora& a) {
  return DoisDigitos(a.dia) + "/" + DoisDigitos(a.mes) + "/" + std::to_string(a.ano) + " " + DoisDigitos(a.hora) + ":" +
         DoisDigitos(a.minuto) + ":" + DoisDigitos(a.segundo);
}

std::string CaminhoLogRobo(const Relogio& relogio, std::string_view prefixo, int janela, std::string_view nome) {
  const DataHora agora = relogio.Agora();
  std::string nomeHora = DataHoraRegional(agora);
  for (char& c : nomeHora) {
    if (c == '/') c = '-';
    if (c == ':') c = '.';
  }
  const std::string pasta = PastaPrograma() + "/Ordens/Robo/" + DiaAMD(agora);
  std::error_code erro;
  // A failure stays in `erro` and the path is returned all the same, so the caller learns of it
  // only when writing the file.
  std::filesystem::create_directories(pasta, erro);
  return pasta + "/" + std::string(prefixo) + std::to_string(janela) + ") Dadu Dudidor . " + ParteDeNome(nome) +
         "  " + nomeHora + " " + ParteDeNome(TextoNumero(relogio.SegundosDesdeMeiaNoite())) + ".txt";
}

}  // namespace qv
