#pragma once
// Stand-in of the service's pages for the quote agent: the server clock
// "/cotacoes/hora2.asp", the access "/cotacoes/acc7.asp" (by default an
// access reply carrying the release list), the events "/cotacoes/cotad.asp",
// the news list "/cotacoes/news4.asp" and an article "/cotacoes/noticias.asp",
// the release list "/cotacoes/satad.asp" and the
// archives under "/cotacoes/" with their published digests
// ("<item>.sha256"). Scripted replies of the server take precedence, so a
// test can still make any of them fail.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "servidor_web/servidor_web_teste.h"

namespace qv::teste {

class PaginasAgente {
 public:
  void Instala(ServidorWebTeste& servidor);

  // The clock reply; empty (the default) answers the machine's local time.
  void Relogio(std::string resposta);
  // The release list as the page sends it (items closed by "£", byte 0xA3).
  void Lista(std::string satad);
  // The whole access reply; empty (the default) answers "V=0.0.0" (never a
  // newer program), "Nome=" and "Satad=" with the release list.
  void Acesso(std::string resposta);
  // The reply of "/cotacoes/cotad.asp" (empty by default).
  void Eventos(std::string resposta);
  // The archive and its digest; with digestCerto false a digest of other
  // bytes is published. Only after Instala.
  void Publica(const std::string& item, const std::string& bytes, bool digestCerto = true);

  // A zip archive holding the members given (name, bytes).
  static std::string Zip(const std::vector<std::pair<std::string, std::string>>& membros);
  // A daily file for `data` (yyyymmdd) repeating the newest day of each
  // symbol of the quote database at `banco` (its values as stored), with the
  // descriptions scrambled as the service sends them.
  static std::string CotBdiDoDia(const std::string& banco, const std::string& data);

 private:
  ServidorWebTeste* servidor_ = nullptr;
  mutable std::mutex mutex_;
  std::string relogio_, lista_, acesso_, eventos_;
};

}  // namespace qv::teste
