// rzq.exe, the stand-in of the order router: it writes the start text it
// was given (its arguments joined by blanks) to the file <own path>.args,
// so a test sees that the router was started and with what, and then runs
// until it is sent SIGTERM or SIGINT (or, with --segundos n, for n seconds
// at most), so that the program's presence test finds a process of that
// exact name meanwhile. It never reads the key it is handed.
//
// With --janela it also listens as the router's window "BorvelRZQ": every
// message is recorded as below, and a robot order
// (a text ending in the order end mark, carrying "Auto: <identifier>")
// gets its states written as the router writes them: its acknowledgement
// EnvioOrdemRbt\<group>\<key> "OK" and its number (the identifier itself)
// in RoboGrafico\<id>\OK, GetExecStatus
// \<id>\Status "0" (open), then "4" (executed) with the price and the
// quantity under GetExec and GetExecQt \<id>\4 and the time under
// GetExecHr\<id>\Hora. Told so, it behaves as a troubled router:
//   --recusa       every order is rejected: Status "9"
//   --silencioso   messages are taken but never acknowledged
//   --atraso ms    each message is acknowledged ms milliseconds late
//   --roteiro file each robot order is answered by the next line of the
//                  script in the file (roteiro_roteador.h says its steps)
// The signal robots' notice "VX.TemOrdem" makes it take every record
// pending under VX.TemOrdem\Ordem (deleting it), number the order and
// answer it by the script (without one: acknowledged and executed); each
// order taken is appended to <own path>.ordens as "<record key> <number>
// <VENDA|COMPRA> <symbol> <price> <quantity> <order key>", and a record it
// cannot read as "ruim <record key> <bad spot>".
// Each message's bytes are also appended, one line each, to
// <own path>.recebidas, and its code and text (CR and LF written out) to
// <own path>.msgs; <own path>.janela appears once it listens. A click order
// it reads is accepted as the router would: its record in
// bclickgraf<n>_<symbol> under the order's date ("C|" or "V|" and the
// price in hundredths = quantity, "|" and the identifier) and its state "1"
// (open) in GetExecStatus; --executa fills it as a robot order is filled
// below, --recusa rejects it.
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <vector>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "platform/armazem_config.h"
#include "platform/mensagens.h"
#include "ordens/leitura_ordem_click.h"
#include "roteiro_roteador.h"

namespace {

std::string Escapa(const std::string& t) {
  std::string s;
  for (char c : t) {
    if (c == '\r')
      s += "\\r";
    else if (c == '\n')
      s += "\\n";
    else
      s += c;
  }
  return s;
}

// A click order, read with the program's own reader of its text; false for
// any other text.
bool AceitaClick(const std::string& texto, bool recusa) {
  const auto lida = qv::LeOrdemClick(texto);
  if (!lida.ordem) return false;
  if (recusa) return true;
  const auto& o = *lida.ordem;
  const size_t ponto = o.id.find('.'), traco = o.id.find('-');
  if (ponto == std::string::npos || traco == std::string::npos || traco < ponto) return true;
  const std::string data = o.id.substr(ponto + 1, traco - ponto - 1);
  qv::GravaConfig("bclickgraf" + std::to_string(o.janela) + "_" + o.simbolo, data,
                  std::string(o.lado ? "V|" : "C|") + std::to_string(o.preco), std::to_string(o.qtde) + "|" + o.id);
  qv::GravaConfig("GetExecStatus", o.id, "Status", "1");
  return true;
}

constexpr std::string_view kFimOrdem = "@.;.;.;.;.;@";

// The field after `marca` up to the line's end ("\r") or `ate`.
std::string Campo(const std::string& t, const std::string& marca, const std::string& ate = "\r") {
  const size_t p = t.find(marca);
  if (p == std::string::npos) return {};
  const size_t i = p + marca.size();
  const size_t f = t.find_first_of(ate, i);
  return t.substr(i, f == std::string::npos ? std::string::npos : f - i);
}

int64_t AgoraMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool EhOrdem(const std::string& texto, std::string& corpo) {
  if (texto.size() < kFimOrdem.size() || texto.compare(texto.size() - kFimOrdem.size(), kFimOrdem.size(), kFimOrdem) != 0)
    return false;
  corpo = texto.substr(0, texto.size() - kFimOrdem.size());
  return true;
}

// A chart robot's order carries its identifier in its own text; the
// identifier serves as its number.
void Estados(const std::string& corpo, qv::AtendeRoteiro& atende) {
  const std::string id = Campo(corpo, "Auto: ", "N\r@");
  if (id.empty()) return;
  atende.Nova(id, id, std::atoll(Campo(corpo, "Pre\xC3\xA7o: ").c_str()), std::atoll(Campo(corpo, "Qtde: ").c_str()),
              AgoraMs());
}

// The signal robots' pending records, taken in stored order.
void TomaPendentes(const std::string& proprio, qv::AtendeRoteiro& atende, int& numeradas) {
  std::ofstream f(proprio + ".ordens", std::ios::binary | std::ios::app);
  for (const auto& [chave, valor] : qv::ListaConfig("VX.TemOrdem", "Ordem")) {
    qv::ApagaConfig("VX.TemOrdem", "Ordem", chave);
    const auto lido = qv::LeRegistroRobo(valor);
    if (!lido.registro) {
      f << "ruim " << chave << ' ' << lido.erro << '\n';
      continue;
    }
    const auto& r = *lido.registro;
    const std::string numero = qv::NumeroOrdemRoteador(++numeradas);
    f << chave << ' ' << numero << ' ' << (r.venda ? "VENDA" : "COMPRA") << ' ' << r.simbolo << ' ' << r.preco << ' '
      << r.qtde << ' ' << r.chaveOrdem << '\n';
    f.flush();
    atende.Nova(r.chaveOrdem, numero, r.preco, r.qtde, AgoraMs());
  }
}

}  // namespace

int main(int argc, char** argv) {
  int segundos = -1, atraso = 0;
  bool janela = false, recusa = false, silencioso = false, executa = false;
  std::string texto, arquivoRoteiro;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--segundos" && i + 1 < argc) {
      segundos = std::atoi(argv[++i]);
      continue;
    }
    if ((a == "--atraso" || a == "--lento") && i + 1 < argc) {
      atraso = std::atoi(argv[++i]);
      continue;
    }
    if (a == "--roteiro" && i + 1 < argc) {
      arquivoRoteiro = argv[++i];
      janela = true;
      continue;
    }
    if (a == "--janela" || a == "--recusa" || a == "--silencioso" || a == "--executa") {
      janela = true;
      executa = executa || a == "--executa";
      recusa = recusa || a == "--recusa";
      silencioso = silencioso || a == "--silencioso";
      continue;
    }
    if (!texto.empty()) texto += ' ';
    texto += a;
  }
  const std::string proprio = argv[0];
  {
    std::ofstream f(proprio + ".args", std::ios::binary | std::ios::trunc);
    f << texto;
  }
  std::vector<qv::LinhaRoteiro> linhas;
  if (!arquivoRoteiro.empty()) {
    std::ifstream r(arquivoRoteiro, std::ios::binary);
    const std::string t((std::istreambuf_iterator<char>(r)), std::istreambuf_iterator<char>());
    auto lido = qv::LeRoteiro(t);
    if (!r || !lido.erro.empty()) {
      std::fprintf(stderr, "rzq.exe: roteiro %s: %s\n", arquivoRoteiro.c_str(), r ? lido.erro.c_str() : "ilegível");
      return 2;
    }
    linhas = std::move(lido.linhas);
  } else if (recusa) {
    linhas = {qv::LeRoteiro("ok 9").linhas[0]};
  }
  qv::AtendeRoteiro atende(std::move(linhas));
  int numeradas = 0;
  sigset_t sinais;
  sigemptyset(&sinais);
  sigaddset(&sinais, SIGTERM);
  sigaddset(&sinais, SIGINT);
  sigprocmask(SIG_BLOCK, &sinais, nullptr);
  const int fdSinal = signalfd(-1, &sinais, SFD_CLOEXEC);
  qv::ReceptorMensagens receptor;
  if (janela) {
    if (!receptor.Abre("BorvelRZQ")) return 1;
    // Listening: a test may send from now on.
    std::ofstream(proprio + ".janela") << "BorvelRZQ";
  }
  const auto inicio = std::chrono::steady_clock::now();
  for (;;) {
    int espera = -1;
    if (segundos >= 0) {
      const auto passou = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio);
      espera = static_cast<int>(segundos * 1000 - passou.count());
      if (espera <= 0) return 0;
    }
    const int64_t passo = atende.ProximaEspera(AgoraMs());
    if (passo >= 0 && (espera < 0 || passo < espera)) espera = static_cast<int>(passo);
    pollfd fds[2] = {{fdSinal, POLLIN, 0}, {receptor.Descritor(), POLLIN, 0}};
    const int n = poll(fds, receptor.Aberto() ? 2 : 1, espera);
    if (n < 0) continue;
    if (fds[0].revents & POLLIN) return 0;
    if (!atende.Avanca(AgoraMs())) std::_Exit(0);
    if (receptor.Aberto() && (fds[1].revents & POLLIN)) {
      receptor.AtendePendentes([&](const qv::MensagemRecebida& m) {
        {
          std::ofstream f(proprio + ".msgs", std::ios::binary | std::ios::app);
          f << m.codigo << ' ' << Escapa(m.Texto()) << '\n';
          std::ofstream(proprio + ".recebidas", std::ios::binary | std::ios::app) << m.bytes << '\n';
        }
        // Silent: the acknowledgement never comes while the router lives.
        if (silencioso) {
          int s = 0;
          sigwait(&sinais, &s);
          std::_Exit(0);
        }
        if (atraso > 0) std::this_thread::sleep_for(std::chrono::milliseconds(atraso));
        const std::string t = m.Texto();
        // A click order stays open unless --executa asks for the fill.
        const bool click = m.codigo == 3 && AceitaClick(t, recusa);
        std::string corpo;
        if (EhOrdem(t, corpo) && (!click || executa || recusa)) {
          if (corpo == "VX.TemOrdem")
            TomaPendentes(proprio, atende, numeradas);
          else
            Estados(corpo, atende);
        }
        if (!atende.Avanca(AgoraMs())) std::_Exit(0);
      });
    }
  }
}
