# Seconde mise en œuvre, indépendante et lente, du dessin, de l'ajustement et de la table de compensation :
# elle produit les valeurs de test_reference.cpp (python3 reference_dessin.py). Tout est en double ;
# seules les sorties rangées en float côté C++ sont arrondies en float ici aussi.
import math, struct, cmath
def f32(x): return struct.unpack('f', struct.pack('f', x))[0]
N=61
def fb(j): return 20*2**(j/6)
def lisser3(a):
    out=[]
    for j in range(N):
        s=0;w=0
        for i in (j-1,j,j+1):
            if 0<=i<N and a[i]>=-190:
                ww=0.5 if i==j else 0.25
                s+=ww*10**(a[i]/10); w+=ww
        out.append(f32(10*math.log10(s/w)) if (w>0 and s>0) else -200.0)
    return out
ZONES={0:(60,12000,100,6000,1.0,0.30,False),1:(30,9000,40,5000,0.6,0.20,True),5:(28,6000,35,1500,0.6,0.25,True),
 6:(90,14000,160,4500,1.0,0.40,False),13:(30,16000,40,12000,0.8,0.25,False),3:(250,18000,2500,14000,1.0,0.35,False)}
def K(f):
    V=10**0.199992; w1=10568.129191116848; Q1=0.7071; w2=239.57785576275765; Q2=0.5003
    w=2*math.pi*f
    H1=complex(w1*w1-V*w*w, w*V**0.4996*w1/Q1)/complex(w1*w1-w*w, w*w1/Q1)
    H2=-w*w/complex(w2*w2-w*w, w*w2/Q2)
    return abs(H1*H2)**2
def solve(A,b):
    n=len(b); A=[r[:] for r in A]; b=b[:]
    for c in range(n):
        p=max(range(c,n), key=lambda r: abs(A[r][c]))
        A[c],A[p]=A[p],A[c]; b[c],b[p]=b[p],b[c]
        if abs(A[c][c])<1e-12: continue
        for r in range(c+1,n):
            f=A[r][c]/A[c][c]
            for k in range(c,n): A[r][k]-=f*A[c][k]
            b[r]-=f*b[c]
    x=[0]*n
    for c in range(n-1,-1,-1):
        s=b[c]-sum(A[c][k]*x[k] for k in range(c+1,n))
        x[c]=s/A[c][c] if abs(A[c][c])>1e-12 else 0
    return x
def dessiner(spectre, bruit, aBruit, fam, conf, pente, fs):
    S=lisser3(spectre); bas,haut,pB,pH,det,ten,prot=ZONES[fam]; H=min(haut,0.42*fs)
    corr=[0.0]*N; visee=[0.0]*N
    cand=[j for j in range(N) if bas<=fb(j)<=H and S[j]>-190]
    if not cand: return None
    P=cand[0]
    for j in cand:
        if S[j]>S[P]: P=j
    Lp=S[P]
    if Lp<-140: return None
    def ok(j): return 0<=j<N and bas<=fb(j)<=H and S[j]>-190
    zb=P; m=0; j=P-1
    while ok(j):
        if S[j]>Lp-30: zb=j; m=0
        else:
            m+=1
            if m==3: break
        j-=1
    zh=P; m=0; j=P+1
    while ok(j):
        if S[j]>Lp-30: zh=j; m=0
        else:
            m+=1
            if m==3: break
        j+=1
    Z=range(zb,zh+1)
    w={j:min(1,max(0,(S[j]-(Lp-21))/6)) for j in Z}
    core=[j for j in Z if w[j]>=0.5]
    cb,ch=core[0],core[-1]
    if zh-zb<6 or ch-cb<4: return dict(corr=corr,zb=zb,zh=zh,cb=zb,ch=zh,y=None)
    s=pente+3; x={j:math.log2(fb(j)/1000) for j in Z}
    a=sum(w[j]*(S[j]-s*x[j]) for j in Z)/max(sum(w.values()),1e-9)
    R={j:S[j]-(a+s*x[j]) for j in Z}
    A=[[sum((w[j]+0.05)*x[j]**(r+c) for j in Z) for c in range(3)] for r in range(3)]
    bb=[sum((w[j]+0.05)*x[j]**r*R[j] for j in Z) for r in range(3)]
    c0,c1,c2=solve(A,bb)
    Q={j:c0+c1*x[j]+c2*x[j]**2 for j in Z}
    C={j:-(det*(R[j]-Q[j])+ten*Q[j]) for j in Z}
    if prot:
        F=None
        for j in Z:
            if fb(j)<=200 and (F is None or S[j]>S[F]): F=j
        if F is not None:
            for j in range(max(zb,F-3),min(zh,F+3)+1): C[j]=max(C[j],-1.5)
    I={}
    for j in Z:
        f=fb(j); i=w[j]
        e=math.log2(pB/f)
        if e>0: i*=max(0,1-3*e)
        u=math.log2(f/pH)
        if u>0: i*=max(0,1-3*u)
        if aBruit and bruit[j]>-190:
            d=S[j]-bruit[j]
            if d<15: i*=max(0,(d-9)/6)
        I[j]=i
        if C[j]>0:
            J=max([S[k] for k in range(max(zb,j-6),j)] or [-1e9])
            Kk=max([S[k] for k in range(j+1,min(zh,j+6)+1)] or [-1e9])
            depth=max(0,min(J,Kk)-S[j])*0.5
            C[j]=i*0.85*min(C[j],depth,3)
    tap={j:1.0 for j in Z}
    tap[zb]=tap[zh]=1/3; tap[zb+1]=tap[zh-1]=2/3
    st=0.4+0.6*min(1,max(0,conf))
    for j in Z: C[j]*=st*tap[j]
    Pk=[K(fb(j))*10**(spectre[j]/10) if (spectre[j]>-190 and fb(j)<0.49*fs) else 0 for j in range(N)]
    tot=sum(Pk)
    def v(y): return {j:min(6,max(-9,C[j]+tap[j]*(I[j] if y>0 else w[j])*y)) for j in Z}
    def L(y):
        vv=v(y); return 10*math.log10(sum(Pk[j]*10**(vv.get(j,0)/10) for j in range(N))/tot) if tot>0 else 0
    if L(6)<=0: y=6
    elif L(-9)>=0: y=-9
    else:
        lo,hi=-9.0,6.0
        for _ in range(40):
            mid=(lo+hi)/2
            if L(mid)>0: hi=mid
            else: lo=mid
        y=(lo+hi)/2
    vv=v(y)
    for j in Z:
        l=vv[j-1] if j>zb else vv[j]; r=vv[j+1] if j<zh else vv[j]
        corr[j]=f32(0.15*l+0.7*vv[j]+0.15*r)
    return dict(corr=corr,zb=zb,zh=zh,cb=cb,ch=ch,y=y)
def cloche(fc,G,fs,f):
    if G==0: return 0.0
    A=10**(G/40); g0=math.tan(math.pi*min(fc,0.49*fs)/fs); W=math.tan(math.pi*min(f,0.4999*fs)/fs)/g0
    return 20*math.log10(math.hypot(1-W*W,W*A/3)/math.hypot(1-W*W,W/(3*A)))
def fcl(k): return 1000*2**((k-16)/3)
def ajuster(d, spectre, fs):
    n=0
    while n<29 and fcl(n)<0.45*fs: n+=1
    corr=d['corr']
    def interp(f):
        p=6*math.log2(f/20); i=min(59,max(0,math.floor(p))); t=min(1,max(0,p-i))
        return corr[i]*(1-t)+corr[i+1]*t
    g=[interp(fcl(k)) for k in range(n)]
    grid=[]; f=20.0; m=0
    lim=min(0.45*fs,20000)
    while 20*2**(m/12)<lim: grid.append(20*2**(m/12)); m+=1
    lo=20*2**(d['zb']/6-1/12); hi=20*2**(d['zh']/6+1/12)
    tgt=[interp(f) if lo<=f<=hi else 0 for f in grid]
    inz=[lo<=f<=hi for f in grid]
    for it in range(10):
        H=[[0.0]*n for _ in range(n)]; b=[0.0]*n
        for mi,f in enumerate(grid):
            base=[cloche(fcl(k),g[k],fs,f) for k in range(n)]
            r=sum(base)
            J=[(cloche(fcl(k),g[k]+0.01,fs,f)-base[k])/0.01 for k in range(n)]
            W=1 if inz[mi] else (8 if r>0 else 1.5)
            for a in range(n):
                for c in range(n): H[a][c]+=W*J[a]*J[c]
                b[a]+=W*J[a]*(tgt[mi]-r)
        T=sum(H[k][k] for k in range(n)); lam=0.002*T/n; mu=0.02*T/n
        for k in range(n): H[k][k]+=lam+mu; b[k]-=lam*g[k]
        dl=solve(H,b)
        g=[min(12,max(-15,g[k]+dl[k])) for k in range(n)]
    g=[f32(x) for x in g]+[0.0]*(29-n)
    Pk=[K(fb(j))*10**(spectre[j]/10) if (spectre[j]>-190 and fb(j)<0.49*fs) else 0 for j in range(N)]
    S=sum(Pk); tab=[0.0]*65
    for k in range(1,65):
        s=sum(Pk[j]*10**(sum(cloche(fcl(q),g[q]*k/32,fs,fb(j)) for q in range(n))/10) for j in range(N) if Pk[j]>0)
        tab[k]=f32(-10*math.log10(s/S))
    return g,tab,n

# Les cas de test_reference.cpp.
def spectre():
    return [f32(-24 - 1.5*math.log2(fb(j)/1000) + 5*math.sin(1.3*j) + 3*math.cos(0.45*j)) for j in range(N)]
def bruit():
    return [f32(-70 + 45*math.exp(-0.5*((math.log2(fb(j)/1000)+3.5)/0.8)**2)) for j in range(N)]
sp=spectre(); br=bruit()
cases=[("kick",1,0.45,-4.0,48000.0,True),("voix",6,1.0,-3.0,44100.0,False),("basse",5,0.65,-6.0,48000.0,True),("mix",13,0.35,0.0,96000.0,False)]
for name,fam,conf,pente,fs,ab in cases:
    d=dessiner(sp,br,ab,fam,conf,pente,fs)
    print(name, d['zb'], d['zh'], d['cb'], d['ch'], repr(d['y']))
    print("  {" + ", ".join("%.6ff"%v for v in d['corr']) + "}")
    if name in ("voix","kick"):
        g,tab,n=ajuster(d,sp,fs)
        print("  gains {" + ", ".join("%.5ff"%v for v in g) + "}")
        print("  tab {" + ", ".join("%.5ff"%v for v in tab) + "}")
