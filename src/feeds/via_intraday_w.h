#pragma once
// The intraday download on the socket WinsockIntra of the hidden
// communications window, and the bar builder the live update hands its
// replies to. One exchange at a time: a new request ends the one before.
// The reply is read when the server closes: a redirect is followed (at most
// kMaximoRedirecionamentos hops), records go to the reply slot for the live
// update's next tick, and HoraResposta() notes the moment. A failure is
// logged under ApoioZQ-0\Erro\Erro-Intra-<n> and turns the lamp red; the
// live update's own pace (a new request after 60 s) brings the retry.
#include <string>

#include "chart/carga/via_intraday.h"
#include "feeds/ligacao_w.h"
#include "feeds/monta_barras_intra.h"
#include "platform/cliente_http_bruto.h"

namespace qv {

class Relogio;

class ViaIntradayW : public ViaIntraday, private ClienteHttpBruto::Ouvinte {
 public:
  ViaIntradayW(const Relogio& relogio, LampadaConexao* lampada);

  bool MontaBarrasIntra(const Pedido& pedido, std::string& texto) override;
  void FazWIntra(const std::string& url, const std::string& simbolo) override;
  // Closes the socket: the exchange under way is abandoned, and nothing of
  // it reaches the reply slot.
  void FechaWIntra() { intra_.Fecha(); }
  // The history download's request goes first: the live update's next tick
  // asks synchronously, and the exchange under way is abandoned.
  void Larga() {
    Resposta() = "PULA";
    FechaWIntra();
  }

  TabelaHostsIntra& Hosts() { return hosts_; }
  // The arrival stamp of the last reply taken (yyyymmdd * 10^6 + seconds
  // since midnight); 0 before the first.
  double HoraResposta() const { return horaResposta_; }
  bool Aberto() const { return intra_.Aberto(); }

  static constexpr int kMaximoRedirecionamentos = 5;

 private:
  void Inicia(const std::string& url);
  void Fechou(const std::string& recebido) override;
  void Falhou(const std::string& motivo) override;

  const Relogio& relogio_;
  LampadaConexao* lampada_;
  ClienteHttpBruto intra_;
  TabelaHostsIntra hosts_;
  std::string simbolo_;
  int saltos_ = 0;
  double horaResposta_ = 0;
};

}  // namespace qv
