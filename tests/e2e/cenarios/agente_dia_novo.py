"""The quote agent's road of a new user, from a fresh folder: the demo
chart OFF - LINE, a symbol viewed (VALE3, whose own database the chart
then makes), the agent switched on with Shift+F1 imports the day the
stand-in service releases, and the same symbol opened again shows that day
in its chart."""
import contextlib
import datetime

from quorvex_e2e import abre_offline, abre_simbolo, espera


def proximo_pregao(amd):
    d = datetime.date(int(amd[:4]), int(amd[4:6]), int(amd[6:]))
    d += datetime.timedelta(days=1)
    while d.weekday() >= 5:
        d += datetime.timedelta(days=1)
    return d.strftime("%Y%m%d")


def agentes(s):
    vistos = []
    for pid in s.processos_do_programa():
        with contextlib.suppress(OSError):
            with open(f"/proc/{pid}/comm") as f:
                if f.read().strip() == "BorvelAgt":
                    vistos.append(pid)
    return vistos


def curta(amd):
    return f"{amd[6:]}/{amd[4:6]}/{amd[2:4]}"


def cenario(s):
    with s.passo("pasta nova e o serviço substituto com o dia seguinte da demonstração"):
        s.prepara_pasta()
        (ultimo,) = s.consulta("borvel2.mdb", "SELECT Max(Data) FROM tblCot WHERE Papel = 'VALE3'")[0]
        dia = proximo_pregao(ultimo)
        s.servico_web(argumentos=["-dia", f"{dia}:{s.home}/borvel2.mdb"])
    with s.passo("gráfico OFF - LINE e VALE3 visto"):
        janela = abre_offline(s, pelo_comando=False)
        abre_simbolo(s, janela, "VALE3")
        s.espera_janela(r"^VALE3 \(D\) - ", 30)
        s.espera_controle(nome="lblStatus", texto=f"^VALE3  {curta(ultimo)} ", tempo=30)
    with s.passo("Shift+F1 liga o agente, que importa o dia novo"):
        s.ativa(janela)
        s.tecla("shift+F1")
        s.espera_janela("^Pergunta$", 15)
        s.espera_controle(texto="Esta ação habilitará o Agente automático", titulo="^Pergunta$")
        s.responde_caixa("^Sim$")
        espera(lambda: agentes(s), 20, "o agente iniciar")
        espera(lambda: s.consulta("borvel.mdb", "SELECT count(*) FROM tblDatas WHERE Data = ?",
                                  (f"z{dia}.zip",))[0][0] == 1, 60, "o dia novo instalado")
        assert s.consulta("borvel.mdb", "SELECT count(*) FROM tblCot WHERE Papel = 'VALE3' AND Data = ?",
                          (dia,))[0][0] == 1
    with s.passo("VALE3 aberto de novo mostra o dia novo"):
        abre_simbolo(s, janela, "IBOV")
        s.espera_janela(r"^IBOV \(D\) - ", 30)
        abre_simbolo(s, janela, "VALE3")
        s.espera_janela(r"^VALE3 \(D\) - ", 30)
        s.espera_controle(nome="lblStatus", texto=f"^VALE3  {curta(dia)} ", tempo=30)
        espera(lambda: s.config("DataN", "1-1") == dia, 30, f"a última barra em {dia}")
        s.captura_janela(janela, "vale3_dia_novo")
