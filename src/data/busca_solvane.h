#pragma once
// Data of the add-on product Solvane for the index futures: buy and sell
// events of a contract with their times and prices, asked for by the
// custom-study function "Solvane[<minutes>; <item>]".
//
// BuscaSolvane runs once per bar inside formula evaluation, so it never
// touches the network: it reads the contract's file cache at most once per
// contract and looks values up in an index built once per change of the
// data. The fetches (the contract page when no file holds it, and the day
// page) run from the add-on refresh timer TimerSlv of the hidden
// communications window, which BuscaSolvane switches on.
#include "common/consulta_grafico.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

class Registro;
struct ServicosBusca;

// The hidden communications window's add-on poll (TimerSlv), which rests
// while BuscaSolvane's switch is off: the call that switches it on wakes it.
class PollSolvane {
 public:
  static constexpr const char* kNomeServico = "poll do Solvane";
  virtual ~PollSolvane() = default;
  virtual void Acorda() = 0;
};

// The five characters shared with the add-on service that separate a day
// page's header from its data, and the contract data from the day's data.
inline constexpr std::string_view kMarcaSolvane = "#SLV#";

class Solvane {
 public:
  // `registro`: where the poll to wake is registered (none given: there is
  // no poll to wake).
  explicit Solvane(const Registro* registro = nullptr) : registro_(registro) {}

  // The value for one bar, for the contract of chart window 1 (`janela1`'s
  // symbol): a yyyymmddhhmm stamp (item with "DATA"), the
  // five characters of a price (item with "PRECO"), "0" when nothing is
  // found or the item asks for neither, and "" when the add-on does not
  // apply (chart window 1 shows no WIN/IND contract, or intervalo < 1).
  // `busca`: what its fetches need, and the clock the call is stamped with.
  std::string BuscaSolvane(const ServicosBusca& busca, int16_t intervalo, std::string_view item,
                           std::string_view estampa, GraficoConsultado& janela1);

  // The tick of TimerSlv (every 1000 ms on the hidden window): while the
  // last BuscaSolvane is at most 600 s old, fetches what is pending and asks
  // the day page again; afterwards it switches itself off. A day page that
  // gave nothing is asked again only after 60 s.
  void Tick(const ServicosBusca& busca);

  bool TimerSlvAtivo() const { return timerAtivo_; }
  // Stamp of the last BuscaSolvane: yyyymmdd and the seconds since
  // midnight in 12 digits.
  const std::string& TagTimerSlv() const { return tagTimer_; }

  const std::string& SufixoSolvane() const { return sufixo_; }
  const std::string& TextoSolvane() const { return texto_; }
  const std::string& DadosSolvane() const { return dados_; }
  // What the hidden window's add-on poll (TimerSlv, a folder above) changes:
  // the day answer it holds, the text a committed answer joins, the end of
  // its ten minutes.
  void DefineDadosSolvane(std::string dados) { dados_ = std::move(dados); }
  void AcrescentaTextoSolvane(const std::string& dados) { MudaTexto(texto_ + dados); }
  void DesligaTimerSlv() { timerAtivo_ = false; }

  // The contract data file: <program folder>/dados/<suffix>.slv.
  static std::string ArquivoContrato(std::string_view sufixo);

 private:
  void MudaTexto(std::string texto);
  void Mescla();
  void BuscaContrato(const ServicosBusca& busca);
  void BuscaDia(const ServicosBusca& busca, int64_t agora);

  const Registro* registro_;
  bool timerAtivo_ = false;
  std::string tagTimer_;
  int64_t tagSegundos_ = 0;
  std::string sufixo_, ultSufixo_, texto_, dados_;
  bool aplica_ = false;             // the last call found a WIN/IND contract
  bool contratoCarregado_ = false;  // the file or the page was read for ultSufixo_
  int64_t ultPedido_ = 0;           // yyyymmdd and seconds since midnight (10 digits)
  // First position of every "<12 digits>_<digits>_<4 characters>" in texto_.
  std::unordered_map<std::string_view, size_t> indice_;
};

}  // namespace qv
