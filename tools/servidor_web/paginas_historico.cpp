#include "servidor_web/paginas_historico.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace qv::teste {

namespace {

std::string Parametro(const std::string& consulta, const std::string& nome) {
  const std::string chave = nome + "=";
  for (size_t p = 0; (p = consulta.find(chave, p)) != std::string::npos; ++p) {
    if (p == 0 || consulta[p - 1] == '&') {
      const size_t fim = consulta.find('&', p);
      return consulta.substr(p + chave.size(), fim == std::string::npos ? std::string::npos : fim - p - chave.size());
    }
  }
  return {};
}

// The date `dias` days before today, yyyymmdd.
std::string DiasAtras(int dias) {
  using namespace std::chrono;
  const auto d = year_month_day(floor<days>(system_clock::now()) - days(dias));
  char t[16];
  std::snprintf(t, sizeof t, "%04d%02u%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                static_cast<unsigned>(d.day()));
  return t;
}

}  // namespace

RespostaRoteiro PaginasHistorico::Historico(const RequisicaoRecebida& r) {
  RespostaRoteiro resposta;
  const std::string simbolo = Parametro(r.consulta, "Ativo");
  if (simbolo == "LENTO3") resposta.atrasoMs = 2500;  // time to see the busy window and cancel
  if (simbolo != "NOVO3" && simbolo != "LENTO3") {
    resposta.corpo = simbolo + "?";
    return resposta;
  }
  std::string corpo = simbolo + " ON  EJ|00000000?";
  const bool intraday = Parametro(r.consulta, "I") == "Intraday";
  int preco = 2000;
  if (intraday) {
    // Yesterday from 10:00 to 17:00, newest first.
    const std::string dia = DiasAtras(1);
    for (int k = 28; k >= 0; --k) {
      const int minutos = 600 + k * 15;
      char hora[8];
      std::snprintf(hora, sizeof hora, "%02d%02d", minutos / 60, minutos % 60);
      const int p = 2000 + (k % 7) * 10;
      corpo += dia + hora + "|" + std::to_string(p) + "|" + std::to_string(p + 5) + "|" + std::to_string(p + 15) +
               "|" + std::to_string(p - 10) + "|1000|10|2000000|@";
    }
  } else {
    for (int k = 120; k >= 1; --k) {
      const int abre = preco, fecha = preco + ((k * 37) % 21) - 10;
      const int max = std::max(abre, fecha) + 12, min = std::min(abre, fecha) - 9;
      corpo += DiasAtras(k) + "|" + std::to_string(abre) + "|" + std::to_string(fecha) + "|" + std::to_string(max) +
               "|" + std::to_string(min) + "|" + std::to_string(1000 + k * 10) + "|" + std::to_string(50 + k) + "|" +
               std::to_string((1000 + k * 10) * fecha) + "|@\r\n";
      preco = fecha;
    }
  }
  resposta.corpo = corpo;
  return resposta;
}

void PaginasHistorico::Instala(ServidorWebTeste& servidor) {
  servidor.RespondeCom("/cotacoes/cativoV6.asp", [](const RequisicaoRecebida& r) { return Historico(r); });
  servidor.RespondeCom("/cotacoes/libera.asp", [](const RequisicaoRecebida&) { return RespostaRoteiro{}; });
}

}  // namespace qv::teste
