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
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "platform/armazem_config.h"
#include "platform/mensagens.h"
#include "ordens/leitura_ordem_click.h"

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

void Estados(const std::string& texto, bool recusa) {
  if (texto.size() < kFimOrdem.size() || texto.compare(texto.size() - kFimOrdem.size(), kFimOrdem.size(), kFimOrdem) != 0)
    return;
  const std::string corpo = texto.substr(0, texto.size() - kFimOrdem.size());
  const std::string id = Campo(corpo, "Auto: ", "N\r@");
  if (id.empty()) return;
  // Taken and sent on to the broker: the order's number (the identifier
  // itself serves) and "OK" under the identifier's two halves, as the
  // program reads the acknowledgement.
  const size_t traco = id.find('-');
  if (traco != std::string::npos) qv::GravaConfig("EnvioOrdemRbt", id.substr(0, traco), id.substr(traco + 1), "OK");
  qv::GravaConfig("RoboGrafico", id, "OK", id);
  qv::GravaConfig("GetExecStatus", id, "Status", "0");
  if (recusa) {
    qv::GravaConfig("GetExecStatus", id, "Status", "9");
    return;
  }
  const std::time_t agora = std::time(nullptr);
  char hora[16];
  std::strftime(hora, sizeof hora, "%H:%M:%S", std::localtime(&agora));
  qv::GravaConfig("GetExec", id, "4", Campo(corpo, "Pre\xC3\xA7o: "));
  qv::GravaConfig("GetExecQt", id, "4", Campo(corpo, "Qtde: "));
  qv::GravaConfig("GetExecHr", id, "Hora", hora);
  qv::GravaConfig("GetExecStatus", id, "Status", "4");
}

}  // namespace

int main(int argc, char** argv) {
  int segundos = -1, atraso = 0;
  bool janela = false, recusa = false, silencioso = false, executa = false;
  std::string texto;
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
    pollfd fds[2] = {{fdSinal, POLLIN, 0}, {receptor.Descritor(), POLLIN, 0}};
    const int n = poll(fds, receptor.Aberto() ? 2 : 1, espera);
    if (n < 0) continue;
    if (fds[0].revents & POLLIN) return 0;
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
        if (!click || executa || recusa) Estados(t, recusa);
      });
    }
  }
}
